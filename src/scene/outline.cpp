#include "scene/outline.h"

#include <array>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace tindrel::scene {

namespace {

constexpr double kCornerPrecision = 10000.0;  // corners match to 0.0001 ft

// A corner rounded to the matching precision; kept as doubles so any float is representable.
using CornerKey = std::array<double, 3>;

struct EdgeKey {
  CornerKey from;
  CornerKey to;
  bool operator==(const EdgeKey&) const = default;
};

struct EdgeKeyHash {
  std::size_t operator()(const EdgeKey& k) const {
    std::size_t h = 0;
    for (const auto& corner : {k.from, k.to}) {
      for (const double c : corner) {
        h = h * 1000003u ^ std::hash<double>{}(c);
      }
    }
    return h;
  }
};

struct WaitingEdge {
  std::array<float, 6> segment;
  std::array<double, 3> normal;
  bool waiting = true;
};

CornerKey cornerKey(const float* p) {
  // Halves round up, towards positive infinity.
  return {std::floor(p[0] * kCornerPrecision + 0.5), std::floor(p[1] * kCornerPrecision + 0.5),
          std::floor(p[2] * kCornerPrecision + 0.5)};
}

std::array<double, 3> faceNormal(const float* t) {
  const std::array<double, 3> a = {double(t[3]) - t[0], double(t[4]) - t[1], double(t[5]) - t[2]};
  const std::array<double, 3> b = {double(t[6]) - t[0], double(t[7]) - t[1], double(t[8]) - t[2]};
  const std::array<double, 3> n = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                   a[0] * b[1] - a[1] * b[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (len == 0) return n;
  return {n[0] / len, n[1] / len, n[2] / len};
}

bool isFinite(const float* t) {
  for (int i = 0; i < 9; ++i) {
    if (!std::isfinite(t[i])) return false;
  }
  return true;
}

void appendSegment(std::vector<float>& out, const std::array<float, 6>& segment) {
  out.insert(out.end(), segment.begin(), segment.end());
}

}  // namespace

std::vector<float> outlineSegments(std::span<const float> positions, double thresholdDegrees) {
  std::vector<float> out;
  outlineSegments(positions, out, thresholdDegrees);
  return out;
}

void outlineSegments(std::span<const float> positions, std::vector<float>& out,
                     double thresholdDegrees) {
  const double thresholdDot = std::cos(thresholdDegrees * std::numbers::pi / 180.0);
  out.clear();
  // Edges wait in the order they were first seen; that order is kept for the final pass.
  std::vector<WaitingEdge> edges;
  std::unordered_map<EdgeKey, std::size_t, EdgeKeyHash> waitingByKey;

  const std::size_t triangles = positions.size() / 9;
  for (std::size_t t = 0; t < triangles; ++t) {
    const float* tri = positions.data() + t * 9;
    if (!isFinite(tri)) continue;
    const std::array<CornerKey, 3> keys = {cornerKey(tri), cornerKey(tri + 3), cornerKey(tri + 6)};
    if (keys[0] == keys[1] || keys[1] == keys[2] || keys[2] == keys[0]) continue;
    const auto normal = faceNormal(tri);

    for (int j = 0; j < 3; ++j) {
      const int next = (j + 1) % 3;
      const float* a = tri + j * 3;
      const float* b = tri + next * 3;
      const EdgeKey forward{keys[j], keys[next]};
      const EdgeKey reverse{keys[next], keys[j]};

      if (const auto it = waitingByKey.find(reverse); it != waitingByKey.end()) {
        WaitingEdge& other = edges[it->second];
        const double d =
            normal[0] * other.normal[0] + normal[1] * other.normal[1] + normal[2] * other.normal[2];
        if (d <= thresholdDot) appendSegment(out, {a[0], a[1], a[2], b[0], b[1], b[2]});
        other.waiting = false;
        waitingByKey.erase(it);
      } else if (!waitingByKey.contains(forward)) {
        waitingByKey.emplace(forward, edges.size());
        edges.push_back({{a[0], a[1], a[2], b[0], b[1], b[2]}, normal, true});
      }
    }
  }

  // Whatever found no partner is an open border.
  for (const auto& edge : edges) {
    if (edge.waiting) appendSegment(out, edge.segment);
  }
}

}  // namespace tindrel::scene
