#pragma once
// Writing a piece's triangles from its corners: each corner is made a float point once and
// copied to every vertex that has it, in an order known when the code is compiled, so every
// copy is a fixed move.
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/triangle_buffer.h"

namespace tindrel::engine {

using FloatPoint = std::array<float, 3>;

// Writes corners[order[first]], corners[order[first + 1]] … for `count` vertices.
template <const auto& order, std::size_t first = 0, std::size_t count = order.size(), std::size_t N>
inline void writeVertices(float* out, const std::array<FloatPoint, N>& corners) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (std::memcpy(out + 3 * I, corners[order[first + I]].data(), sizeof(FloatPoint)), ...);
  }
  (std::make_index_sequence<count>{});
}

// Triangles listed by their corners, each to be drawn with its reverse.
template <std::size_t T>
using CornerTriangles = std::array<std::array<unsigned char, 3>, T>;

// The vertex order of triangle chunks: each triangle P1, P2, P3 followed by P1, P3, P2.
template <std::size_t T>
constexpr std::array<unsigned char, 6 * T> withReverses(const CornerTriangles<T>& triangles) {
  std::array<unsigned char, 6 * T> order{};
  for (std::size_t t = 0; t < T; ++t) {
    const auto& [a, b, c] = triangles[t];
    const std::array<unsigned char, 6> chunk = {a, b, c, a, c, b};
    for (std::size_t k = 0; k < 6; ++k) order[6 * t + k] = chunk[k];
  }
  return order;
}

inline constexpr std::size_t kTriangleChunkFloats = 18;

// One chunk of 18 floats per six vertices of `order` (see withReverses).
template <const auto& order, std::size_t N>
inline void addTriangleChunks(TriangleBuffer& buffer, const std::array<FloatPoint, N>& corners) {
  [&]<std::size_t... C>(std::index_sequence<C...>) {
    (writeVertices<order, 6 * C, 6>(buffer.add(kTriangleChunkFloats), corners), ...);
  }
  (std::make_index_sequence<order.size() / 6>{});
}

}  // namespace tindrel::engine
