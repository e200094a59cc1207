#include "engine/tie_tongue.h"

#include <array>

#include "engine/primitives.h"

namespace tindrel::engine {

namespace {

// A tongue corner: which face (0 outer, 1 inner) and which end of which edge.
enum End : unsigned char { A, B, L, R };
struct Corner {
  unsigned char face;
  End end;
};
using TongueTriangle = std::array<Corner, 3>;
using FourTriangles = std::array<TongueTriangle, 4>;

// The outer face, then the inner face.
constexpr FourTriangles kBroadFaces = {{
    {{{0, A}, {0, B}, {0, R}}},
    {{{0, A}, {0, R}, {0, L}}},
    {{{1, A}, {1, R}, {1, B}}},
    {{{1, A}, {1, L}, {1, R}}},
}};

// The edge at a, then the edge at b, each cut from its outer top corner...
constexpr FourTriangles kEdgesFromOuterTop = {{
    {{{0, A}, {0, L}, {1, L}}},
    {{{0, A}, {1, L}, {1, A}}},
    {{{0, B}, {1, R}, {0, R}}},
    {{{0, B}, {1, B}, {1, R}}},
}};

// ...or from its inner top corner.
constexpr FourTriangles kEdgesFromInnerTop = {{
    {{{0, A}, {0, L}, {1, A}}},
    {{{1, A}, {0, L}, {1, L}}},
    {{{0, B}, {1, B}, {0, R}}},
    {{{1, B}, {1, R}, {0, R}}},
}};

}  // namespace

void addTieTongue(TriangleBuffer& buffer, const TieTongue& t, TongueLayout layout) {
  const auto point = [&t](Corner c) -> Point3 {
    const double along = c.end == A ? t.a : c.end == B ? t.b : c.end == L ? t.l : t.r;
    const double across = c.face == 0 ? t.outer : t.inner;
    const double z = c.end == A || c.end == B ? t.top : t.bottom;
    return t.alongX ? Point3{along, across, z} : Point3{across, along, z};
  };
  const bool reversed = layout == TongueLayout::shedNorth;
  const auto add = [&](const FourTriangles& triangles) {
    for (const TongueTriangle& tri : triangles) {
      const Point3 p0 = point(tri[0]), p1 = point(tri[1]), p2 = point(tri[2]);
      addTriangle(buffer, p0, reversed ? p2 : p1, reversed ? p1 : p2);
    }
  };
  add(kBroadFaces);
  add(layout == TongueLayout::gable ? kEdgesFromOuterTop : kEdgesFromInnerTop);
}

}  // namespace tindrel::engine
