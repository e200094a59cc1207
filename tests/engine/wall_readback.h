#pragma once
// Reads wall, door and window pieces back from the triangles of a framing result: each
// 108-float chunk (one box or sloped box) becomes its extent, seen along and across its wall.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/engine_input.h"
#include "engine/framing_result.h"

namespace tindrel::engine::wall_readback {

// Positions read back are floats; this is well under a thousandth of an inch.
inline constexpr double kTol = 1e-5;

struct Range {
  float lo, hi;
};

struct Piece {
  Range x, y, z;
  std::array<float, 3> first;  // the chunk's first vertex: the first corner as passed
  // Underside and top at the low and high end along x and along y (a sloped piece's ends).
  Range zAtLowX, zAtHighX, zAtLowY, zAtHighY;

  bool alongX(Wall w) const { return w == Wall::south || w == Wall::north; }
  Range along(Wall w) const { return alongX(w) ? x : y; }
  Range across(Wall w) const { return alongX(w) ? y : x; }
  Range zAtLowEnd(Wall w) const { return alongX(w) ? zAtLowX : zAtLowY; }
  Range zAtHighEnd(Wall w) const { return alongX(w) ? zAtHighX : zAtHighY; }
};

inline const std::vector<float>& partFloats(const FramingResult& r, PartName name) {
  static const std::vector<float> none;
  if (const auto* v = r.framing.find(name)) return *v;
  if (const auto* v = r.envelope.find(name)) return *v;
  return none;
}

inline bool hasPart(const FramingResult& r, PartName name) {
  return r.framing.contains(name) || r.envelope.contains(name);
}

inline Piece pieceAt(const std::vector<float>& v, std::size_t at) {
  constexpr std::size_t kFloats = 108;
  Piece p{};
  p.first = {v[at], v[at + 1], v[at + 2]};
  p.x = {v[at], v[at]}, p.y = {v[at + 1], v[at + 1]}, p.z = {v[at + 2], v[at + 2]};
  for (std::size_t i = at; i < at + kFloats; i += 3) {
    p.x = {std::min(p.x.lo, v[i]), std::max(p.x.hi, v[i])};
    p.y = {std::min(p.y.lo, v[i + 1]), std::max(p.y.hi, v[i + 1])};
    p.z = {std::min(p.z.lo, v[i + 2]), std::max(p.z.hi, v[i + 2])};
  }
  const auto zWhere = [&](std::size_t axis, float value) {
    Range s{p.z.hi, p.z.lo};
    for (std::size_t i = at; i < at + kFloats; i += 3) {
      if (v[i + axis] != value) continue;
      s = {std::min(s.lo, v[i + 2]), std::max(s.hi, v[i + 2])};
    }
    return s;
  };
  p.zAtLowX = zWhere(0, p.x.lo), p.zAtHighX = zWhere(0, p.x.hi);
  p.zAtLowY = zWhere(1, p.y.lo), p.zAtHighY = zWhere(1, p.y.hi);
  return p;
}

inline std::vector<Piece> partPieces(const FramingResult& r, PartName name) {
  const std::vector<float>& v = partFloats(r, name);
  std::vector<Piece> out;
  for (std::size_t at = 0; at + 108 <= v.size(); at += 108) out.push_back(pieceAt(v, at));
  return out;
}

// The pieces of a part that fill exactly the layer lo..hi across a wall.
inline std::vector<Piece> piecesInLayer(const FramingResult& r, PartName name, Wall wall, double lo,
                                        double hi) {
  std::vector<Piece> out;
  for (const Piece& p : partPieces(r, name)) {
    const Range c = p.across(wall);
    if (std::abs(c.lo - lo) < kTol && std::abs(c.hi - hi) < kTol) out.push_back(p);
  }
  return out;
}

}  // namespace tindrel::engine::wall_readback
