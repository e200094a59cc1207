#include "engine/tie_tongue.h"

#include <array>

#include "engine/vertex_order.h"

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

// The tongue's eight triangles in one layout, by corner number (face * 4 + end).
constexpr CornerTriangles<8> trianglesOf(TongueLayout layout) {
  const FourTriangles& edges =
      layout == TongueLayout::gable ? kEdgesFromOuterTop : kEdgesFromInnerTop;
  const bool reversed = layout == TongueLayout::shedNorth;
  CornerTriangles<8> out{};
  std::size_t at = 0;
  for (const FourTriangles* four : {&kBroadFaces, &edges}) {
    for (const TongueTriangle& tri : *four) {
      const auto number = [](Corner c) { return static_cast<unsigned char>(c.face * 4 + c.end); };
      out[at++] = {number(tri[0]), number(reversed ? tri[2] : tri[1]),
                   number(reversed ? tri[1] : tri[2])};
    }
  }
  return out;
}

constexpr auto kGableVertices = withReverses(trianglesOf(TongueLayout::gable));
constexpr auto kShedSouthVertices = withReverses(trianglesOf(TongueLayout::shedSouth));
constexpr auto kShedNorthVertices = withReverses(trianglesOf(TongueLayout::shedNorth));

}  // namespace

void addTieTongue(TriangleBuffer& buffer, const TieTongue& t, TongueLayout layout) {
  const auto f = [](double v) { return static_cast<float>(v); };
  const float along[4] = {f(t.a), f(t.b), f(t.l), f(t.r)};  // by End
  const float across[2] = {f(t.outer), f(t.inner)};
  const float top = f(t.top), bottom = f(t.bottom);
  std::array<FloatPoint, 8> corners;
  for (std::size_t face = 0; face < 2; ++face) {
    for (std::size_t end = 0; end < 4; ++end) {
      const float z = end == A || end == B ? top : bottom;
      corners[face * 4 + end] = t.alongX ? FloatPoint{along[end], across[face], z}
                                         : FloatPoint{across[face], along[end], z};
    }
  }
  switch (layout) {
    case TongueLayout::gable:
      addTriangleChunks<kGableVertices>(buffer, corners);
      return;
    case TongueLayout::shedSouth:
      addTriangleChunks<kShedSouthVertices>(buffer, corners);
      return;
    case TongueLayout::shedNorth:
      addTriangleChunks<kShedNorthVertices>(buffer, corners);
      return;
  }
}

}  // namespace tindrel::engine
