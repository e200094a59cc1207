#include "scene/texture_coords.h"

#include <array>
#include <cmath>

namespace tindrel::scene {

namespace {

using Vec3 = std::array<double, 3>;

Vec3 vertex(std::span<const float> p, std::size_t i) {
  return {p[i * 3], p[i * 3 + 1], p[i * 3 + 2]};
}
Vec3 sub(const Vec3& a, const Vec3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double dot(const Vec3& a, const Vec3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double length(const Vec3& a) {
  return std::sqrt(dot(a, a));
}
// A zero vector stays zero.
Vec3 normalized(const Vec3& a) {
  const double len = length(a);
  if (len == 0) return a;
  return {a[0] / len, a[1] / len, a[2] / len};
}

std::size_t triangleCount(std::span<const float> positions) {
  return positions.size() / 9;
}

}  // namespace

std::vector<float> grainTextureCoords(std::span<const float> positions, TileSize tile) {
  std::vector<float> uvs;
  grainTextureCoords(positions, tile, uvs);
  return uvs;
}

void grainTextureCoords(std::span<const float> positions, TileSize tile, std::vector<float>& uvs) {
  uvs.clear();
  uvs.reserve(triangleCount(positions) * 6);
  for (std::size_t t = 0; t < triangleCount(positions); ++t) {
    const std::array<Vec3, 3> p = {vertex(positions, t * 3), vertex(positions, t * 3 + 1),
                                   vertex(positions, t * 3 + 2)};
    const std::array<Vec3, 3> edges = {sub(p[1], p[0]), sub(p[2], p[1]), sub(p[0], p[2])};
    // The longest edge follows the board; on a tie the earlier edge wins.
    Vec3 grain{1, 0, 0};
    double longest = 0;
    for (const auto& e : edges) {
      const double len = length(e);
      if (len > longest) {
        longest = len;
        grain = {e[0] / len, e[1] / len, e[2] / len};
      }
    }
    const Vec3 normal = normalized(cross(edges[0], sub(p[2], p[0])));
    const Vec3 across = normalized(cross(grain, normal));
    for (const auto& v : p) {
      uvs.push_back(static_cast<float>(dot(v, across) / tile.width));
      uvs.push_back(static_cast<float>(dot(v, grain) / tile.height));
    }
  }
}

std::vector<float> dominantAxisTextureCoords(std::span<const float> positions, TileSize tile,
                                             FlatFaceMapping flat) {
  std::vector<float> uvs;
  dominantAxisTextureCoords(positions, tile, flat, uvs);
  return uvs;
}

void dominantAxisTextureCoords(std::span<const float> positions, TileSize tile,
                               FlatFaceMapping flat, std::vector<float>& uvs) {
  uvs.clear();
  uvs.reserve(triangleCount(positions) * 6);
  for (std::size_t t = 0; t < triangleCount(positions); ++t) {
    const std::array<Vec3, 3> p = {vertex(positions, t * 3), vertex(positions, t * 3 + 1),
                                   vertex(positions, t * 3 + 2)};
    const Vec3 n = cross(sub(p[1], p[0]), sub(p[2], p[0]));
    const double nx = std::abs(n[0]);
    const double ny = std::abs(n[1]);
    const double nz = std::abs(n[2]);
    // Which world coordinates become u and v.
    int uAxis = 0;
    int vAxis = 2;
    if (nx >= ny && nx >= nz) {  // faces east or west
      uAxis = 1;
    } else if (ny >= nx && ny >= nz) {  // faces north or south
      uAxis = 0;
    } else if (flat == FlatFaceMapping::shingles) {
      uAxis = 1;
      vAxis = 0;
    } else {
      uAxis = 0;
      vAxis = 1;
    }
    for (const auto& v : p) {
      uvs.push_back(static_cast<float>(v[uAxis] / tile.width));
      uvs.push_back(static_cast<float>(v[vAxis] / tile.height));
    }
  }
}

}  // namespace tindrel::scene
