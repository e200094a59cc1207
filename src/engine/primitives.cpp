#include "engine/primitives.h"

#include <array>

namespace tindrel::engine {

namespace {

// A box corner: which x, y and z (0 = low end as passed, 1 = high end) it takes.
struct Corner {
  unsigned char x, y, z;
};
using BoxTriangle = std::array<Corner, 3>;

// The box's 12 triangles: bottom, top, side y0, side y1, side x0, side x1.
constexpr std::array<BoxTriangle, 12> kBoxTriangles = {{
    {{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}},
    {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}},
    {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}},
    {{{0, 0, 1}, {1, 1, 1}, {0, 1, 1}}},
    {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}},
    {{{0, 0, 0}, {1, 0, 1}, {0, 0, 1}}},
    {{{0, 1, 0}, {1, 1, 1}, {1, 1, 0}}},
    {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}}},
    {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}}},
    {{{0, 0, 0}, {0, 1, 1}, {0, 1, 0}}},
    {{{1, 0, 0}, {1, 1, 1}, {1, 0, 1}}},
    {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}}},
}};

// Sloped pieces lead with the top pair, then the bottom pair, then the four sides.
constexpr std::array<int, 12> kSlopedOrder = {2, 3, 0, 1, 4, 5, 6, 7, 8, 9, 10, 11};

enum class SlopeAxis { x, y };

template <SlopeAxis axis>
void addSlopedBox(TriangleBuffer& buffer, double x0, double x1, double y0, double y1, double zb0,
                  double zt0, double zb1, double zt1) {
  const float xs[2] = {static_cast<float>(x0), static_cast<float>(x1)};
  const float ys[2] = {static_cast<float>(y0), static_cast<float>(y1)};
  // heights[end][0 = underside, 1 = top]
  const float heights[2][2] = {{static_cast<float>(zb0), static_cast<float>(zt0)},
                               {static_cast<float>(zb1), static_cast<float>(zt1)}};
  float* out = buffer.add(kBoxFloats);
  for (const int index : kSlopedOrder) {
    for (const Corner& c : kBoxTriangles[index]) {
      const unsigned char end = axis == SlopeAxis::x ? c.x : c.y;
      *out++ = xs[c.x];
      *out++ = ys[c.y];
      *out++ = heights[end][c.z];
    }
  }
}

}  // namespace

void addBox(TriangleBuffer& buffer, double x0, double y0, double z0, double x1, double y1,
            double z1) {
  const float xs[2] = {static_cast<float>(x0), static_cast<float>(x1)};
  const float ys[2] = {static_cast<float>(y0), static_cast<float>(y1)};
  const float zs[2] = {static_cast<float>(z0), static_cast<float>(z1)};
  float* out = buffer.add(kBoxFloats);
  for (const BoxTriangle& triangle : kBoxTriangles) {
    for (const Corner& c : triangle) {
      *out++ = xs[c.x];
      *out++ = ys[c.y];
      *out++ = zs[c.z];
    }
  }
}

void addSlopedBoxX(TriangleBuffer& buffer, double x0, double x1, double y0, double y1, double zb0,
                   double zt0, double zb1, double zt1) {
  addSlopedBox<SlopeAxis::x>(buffer, x0, x1, y0, y1, zb0, zt0, zb1, zt1);
}

void addSlopedBoxY(TriangleBuffer& buffer, double x0, double x1, double y0, double y1, double zb0,
                   double zt0, double zb1, double zt1) {
  addSlopedBox<SlopeAxis::y>(buffer, x0, x1, y0, y1, zb0, zt0, zb1, zt1);
}

void addTriangle(TriangleBuffer& buffer, const Point3& p1, const Point3& p2, const Point3& p3) {
  float* out = buffer.add(kTriangleFloats);
  for (const Point3* p : {&p1, &p2, &p3, &p1, &p3, &p2}) {
    *out++ = static_cast<float>(p->x);
    *out++ = static_cast<float>(p->y);
    *out++ = static_cast<float>(p->z);
  }
}

void addGablePrism(TriangleBuffer& buffer, double x0, double x1, double xa, double z0, double z1,
                   double za, double y0, double y1) {
  addTriangle(buffer, {x0, y0, z0}, {x1, y0, z1}, {xa, y0, za});
  addTriangle(buffer, {x0, y1, z0}, {x1, y1, z1}, {xa, y1, za});
  addTriangle(buffer, {x0, y0, z0}, {x1, y0, z1}, {x1, y1, z1});
  addTriangle(buffer, {x0, y0, z0}, {x1, y1, z1}, {x0, y1, z0});
  addTriangle(buffer, {x1, y0, z1}, {xa, y0, za}, {xa, y1, za});
  addTriangle(buffer, {x1, y0, z1}, {xa, y1, za}, {x1, y1, z1});
  addTriangle(buffer, {xa, y0, za}, {x0, y0, z0}, {x0, y1, z0});
  addTriangle(buffer, {xa, y0, za}, {x0, y1, z0}, {xa, y1, za});
}

void addProfileQuad(TriangleBuffer& buffer, const ProfileQuad& quad, double y0, double y1) {
  // corners[x][z] as a box corner's low and high ends take them.
  const PointXZ corners[2][2] = {{quad.bottomStart, quad.topStart}, {quad.bottomEnd, quad.topEnd}};
  const float ys[2] = {static_cast<float>(y0), static_cast<float>(y1)};
  float* out = buffer.add(kBoxFloats);
  for (const int index : kSlopedOrder) {
    for (const Corner& c : kBoxTriangles[index]) {
      const PointXZ& p = corners[c.x][c.z];
      *out++ = static_cast<float>(p.x);
      *out++ = ys[c.y];
      *out++ = static_cast<float>(p.z);
    }
  }
}

}  // namespace tindrel::engine
