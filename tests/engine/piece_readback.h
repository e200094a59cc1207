#pragma once
// Reads pieces back from the triangles of a framing result, the way a viewer sees them:
// each primitive's chunk becomes its extent, plus the heights at its two ends along x and y,
// and can be seen along and across the wall it stands in.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/engine_input.h"
#include "engine/framing_result.h"

namespace tindrel::engine::readback {

inline constexpr std::size_t kBoxFloats = 108;    // addBox, addSlopedBoxX, addSlopedBoxY
inline constexpr std::size_t kTriFloats = 18;     // addTriangle
inline constexpr std::size_t kPrismFloats = 144;  // addGablePrism

// Positions read back are floats; this is well under a thousandth of an inch.
inline constexpr double kTol = 1e-5;

struct Range {
  float lo, hi;
};

struct Piece {
  float x0, y0, z0, x1, y1, z1;  // extent
  // Underside and top of the piece at its low and high x faces, and at its low and high y
  // faces; a sloped piece's heights at its two ends.
  Range atX0, atX1, atY0, atY1;
  std::array<float, 3> first;  // the chunk's first vertex: the first corner as passed

  // The same extent seen in a wall: along it and across its thickness.
  static bool alongX(Wall w) { return w == Wall::south || w == Wall::north; }
  Range along(Wall w) const { return alongX(w) ? Range{x0, x1} : Range{y0, y1}; }
  Range across(Wall w) const { return alongX(w) ? Range{y0, y1} : Range{x0, x1}; }
  Range zAtLowEnd(Wall w) const { return alongX(w) ? atX0 : atY0; }
  Range zAtHighEnd(Wall w) const { return alongX(w) ? atX1 : atY1; }
};

// The triangles of a part from whichever map carries it; empty when the part has no key.
inline const std::vector<float>& partFloats(const FramingResult& r, PartName name) {
  static const std::vector<float> none;
  if (const auto* v = r.framing.find(name)) return *v;
  if (const auto* v = r.envelope.find(name)) return *v;
  return none;
}

inline bool hasPart(const FramingResult& r, PartName name) {
  return r.framing.contains(name) || r.envelope.contains(name);
}

inline Piece pieceAt(const std::vector<float>& v, std::size_t at, std::size_t floats = kBoxFloats) {
  Piece p{v[at], v[at + 1], v[at + 2], v[at], v[at + 1], v[at + 2], {}, {}, {}, {}, {}};
  p.first = {v[at], v[at + 1], v[at + 2]};
  for (std::size_t i = at; i < at + floats; i += 3) {
    p.x0 = std::min(p.x0, v[i]), p.x1 = std::max(p.x1, v[i]);
    p.y0 = std::min(p.y0, v[i + 1]), p.y1 = std::max(p.y1, v[i + 1]);
    p.z0 = std::min(p.z0, v[i + 2]), p.z1 = std::max(p.z1, v[i + 2]);
  }
  const auto spanWhere = [&](int axis, float value) {
    Range s{p.z1, p.z0};
    for (std::size_t i = at; i < at + floats; i += 3) {
      if (v[i + axis] != value) continue;
      s.lo = std::min(s.lo, v[i + 2]), s.hi = std::max(s.hi, v[i + 2]);
    }
    return s;
  };
  p.atX0 = spanWhere(0, p.x0), p.atX1 = spanWhere(0, p.x1);
  p.atY0 = spanWhere(1, p.y0), p.atY1 = spanWhere(1, p.y1);
  return p;
}

// Consecutive chunks of `floats` each, from float `from` to the end.
inline std::vector<Piece> piecesOf(const std::vector<float>& v, std::size_t floats = kBoxFloats,
                                   std::size_t from = 0) {
  std::vector<Piece> out;
  for (std::size_t at = from; at + floats <= v.size(); at += floats) {
    out.push_back(pieceAt(v, at, floats));
  }
  return out;
}

inline std::vector<Piece> partPieces(const FramingResult& r, PartName name,
                                     std::size_t floats = kBoxFloats) {
  return piecesOf(partFloats(r, name), floats);
}

// Pieces of a part that pass a test (to set roof pieces apart from wall pieces).
template <typename Keep>
std::vector<Piece> partPiecesWhere(const FramingResult& r, PartName name, Keep keep) {
  std::vector<Piece> out;
  for (const Piece& p : partPieces(r, name)) {
    if (keep(p)) out.push_back(p);
  }
  return out;
}

// The pieces of a part that fill exactly the layer lo..hi across a wall.
inline std::vector<Piece> piecesInLayer(const FramingResult& r, PartName name, Wall wall, double lo,
                                        double hi) {
  return partPiecesWhere(r, name, [&](const Piece& p) {
    const Range c = p.across(wall);
    return std::abs(c.lo - lo) < kTol && std::abs(c.hi - hi) < kTol;
  });
}

inline bool allFinite(const FramingResult& r) {
  for (const PartMap* map : {&r.envelope, &r.framing}) {
    for (const PartEntry& e : map->entries) {
      for (const float f : *e.triangles) {
        if (!std::isfinite(f)) return false;
      }
    }
  }
  return true;
}

// The length of a sloped piece with ends cut at any angle (a mitre), read from a box-sized chunk
// extruded along y: its end face has four corners in x-z, and its long edges are the parallel
// pair of opposite sides that are longest. The length runs along them from the piece's farthest
// point at one end to its farthest at the other: what the board must hold.
inline double lengthAlongLongEdges(const std::vector<float>& v, std::size_t at) {
  struct XZ {
    double x, z;
  };
  std::vector<XZ> corners;
  for (std::size_t i = at; i < at + kBoxFloats; i += 3) {
    const XZ c{v[i], v[i + 2]};
    const bool seen = std::any_of(corners.begin(), corners.end(),
                                  [&](const XZ& o) { return o.x == c.x && o.z == c.z; });
    if (!seen) corners.push_back(c);
  }
  if (corners.size() != 4) return 0;
  // The three ways to pair the corners into two segments; keep the longest parallel pair.
  const int pairings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
  double dirX = 0, dirZ = 0, best = -1;
  for (const auto& p : pairings) {
    const double ax = corners[p[1]].x - corners[p[0]].x, az = corners[p[1]].z - corners[p[0]].z;
    const double bx = corners[p[3]].x - corners[p[2]].x, bz = corners[p[3]].z - corners[p[2]].z;
    const double la = std::hypot(ax, az), lb = std::hypot(bx, bz);
    if (la == 0 || lb == 0 || std::abs(ax * bz - az * bx) > 1e-4 * la * lb) continue;
    if (la > best) best = la, dirX = ax / la, dirZ = az / la;
  }
  if (best < 0) return 0;
  double lo = 1e300, hi = -1e300;
  for (const XZ& c : corners) {
    const double along = c.x * dirX + c.z * dirZ;
    lo = std::min(lo, along), hi = std::max(hi, along);
  }
  return hi - lo;
}

// Whether a point lies inside any piece's extent.
inline bool anyPieceContains(const std::vector<Piece>& pieces, float x, float y, float z) {
  return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
    return p.x0 <= x && x <= p.x1 && p.y0 <= y && y <= p.y1 && p.z0 <= z && z <= p.z1;
  });
}

}  // namespace tindrel::engine::readback
