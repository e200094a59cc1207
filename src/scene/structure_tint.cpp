#include "scene/structure_tint.h"

#include <algorithm>
#include <string>

#include "engine/part_name.h"

namespace tindrel::scene {

std::uint32_t tintColor(structure::Tint tint) {
  return tint == structure::Tint::red ? kFailingTint : kNearLimitTint;
}

namespace {

constexpr std::size_t kFloatsPerTriangle = 9;
constexpr std::size_t kUvsPerTriangle = 6;

Bounds boundsOfPositions(const std::vector<float>& positions) {
  Bounds b;
  for (std::size_t i = 0; i + 3 <= positions.size(); i += 3) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
      b.min[axis] = std::min(b.min[axis], positions[i + axis]);
      b.max[axis] = std::max(b.max[axis], positions[i + axis]);
    }
  }
  return b;
}

// Where a triangle is taken: its centroid inside the group's box, or for a covering part
// inside the box's plan, whatever its height.
enum class Test { box, plan };

// The finished building hides its framing: the parts that cover a group in the envelope view
// take its tint over the group's plan, so the warning shows there too.
struct Covering {
  engine::PartName member;
  engine::PartName cover;
};
constexpr Covering kCoverings[] = {{engine::PartName::rafters, engine::PartName::shingles}};

// Roofing reaches past the rafters' tails and the rake by the fascia, the drip edge and its
// own overhang: their plan is grown by this much for it (feet).
constexpr double kCoverReach = 0.5;

bool centroidIn(const structure::Region& region, Test test, const float* t) {
  const double x = (double(t[0]) + t[3] + t[6]) / 3;
  const double y = (double(t[1]) + t[4] + t[7]) / 3;
  if (test == Test::plan) {
    return region.x0 - kCoverReach <= x && x <= region.x1 + kCoverReach &&
           region.y0 - kCoverReach <= y && y <= region.y1 + kCoverReach;
  }
  return region.holds(x, y, (double(t[2]) + t[5] + t[8]) / 3);
}

// A flat colour, lit like the plain parts, so the warning reads the same on wood grain and
// on painted trim.
Material tintMaterial(std::uint32_t color) {
  Material m;
  m.kind = MaterialKind::plain;
  m.color = color;
  m.roughness = 0.7f;
  m.metalness = 0.05f;
  return m;
}

// Moves the triangles of `from` whose centroid lies in `region` to the end of `to` (positions
// and normals: a tint has no texture), keeping the order of those that stay.
std::size_t moveTriangles(SceneObject& from, SceneObject& to, const structure::Region& region,
                          Test test) {
  const bool withUvs = !from.uvs.empty();
  const std::size_t count = from.positions.size() / kFloatsPerTriangle;
  const auto at = [](std::vector<float>& v, std::size_t i) {
    return v.begin() + static_cast<std::ptrdiff_t>(i);
  };
  std::size_t kept = 0;
  for (std::size_t t = 0; t < count; ++t) {
    const std::size_t p = t * kFloatsPerTriangle;
    if (centroidIn(region, test, from.positions.data() + p)) {
      to.positions.insert(to.positions.end(), at(from.positions, p),
                          at(from.positions, p + kFloatsPerTriangle));
      to.normals.insert(to.normals.end(), at(from.normals, p),
                        at(from.normals, p + kFloatsPerTriangle));
      continue;
    }
    std::copy_n(at(from.positions, p), kFloatsPerTriangle,
                at(from.positions, kept * kFloatsPerTriangle));
    std::copy_n(at(from.normals, p), kFloatsPerTriangle,
                at(from.normals, kept * kFloatsPerTriangle));
    if (withUvs) {
      std::copy_n(at(from.uvs, t * kUvsPerTriangle), kUvsPerTriangle,
                  at(from.uvs, kept * kUvsPerTriangle));
    }
    ++kept;
  }
  const std::size_t moved = count - kept;
  if (moved == 0) return 0;
  from.positions.resize(kept * kFloatsPerTriangle);
  from.normals.resize(kept * kFloatsPerTriangle);
  if (withUvs) from.uvs.resize(kept * kUvsPerTriangle);
  from.bounds = boundsOfPositions(from.positions);
  return moved;
}

// Takes the triangles of `part` inside `region` from its surfaces (the first `parts` objects)
// into its surface of `tint`, made on the first triangle found.
std::size_t tintPart(std::vector<SceneObject>& meshes, std::size_t parts, engine::PartName name,
                     const structure::Region& region, Test test, structure::Tint tint) {
  const std::string_view part = engine::partNameText(name);
  std::size_t tinted = 0;
  for (std::size_t i = 0; i < parts; ++i) {
    if (meshes[i].kind != ObjectKind::surface || meshes[i].partName != part) continue;
    SceneObject taken;
    if (moveTriangles(meshes[i], taken, region, test) == 0) continue;
    tinted += taken.positions.size() / kFloatsPerTriangle;
    const auto surface =
        std::find_if(meshes.begin() + static_cast<std::ptrdiff_t>(parts), meshes.end(),
                     [&](const SceneObject& o) {
                       return o.partName == part && o.material.color == tintColor(tint);
                     });
    if (surface == meshes.end()) {
      taken.partName = std::string(part);
      taken.material = tintMaterial(tintColor(tint));
      taken.visible = meshes[i].visible;
      taken.bounds = boundsOfPositions(taken.positions);
      meshes.push_back(std::move(taken));
      continue;
    }
    surface->positions.insert(surface->positions.end(), taken.positions.begin(),
                              taken.positions.end());
    surface->normals.insert(surface->normals.end(), taken.normals.begin(), taken.normals.end());
    surface->bounds = boundsOfPositions(surface->positions);
  }
  return tinted;
}

}  // namespace

std::size_t tintStructure(std::vector<SceneObject>& meshes,
                          const structure::StructureCheck& check) {
  const std::size_t parts = meshes.size();  // the part surfaces end here; tints follow
  std::size_t tinted = 0;
  for (const structure::Tint tint : {structure::Tint::red, structure::Tint::amber}) {
    for (const structure::MemberCheck& member : check.members) {
      if (structure::tintOf(member) != tint) continue;
      tinted += tintPart(meshes, parts, member.part, member.region, Test::box, tint);
      for (const Covering& covering : kCoverings) {
        if (covering.member != member.part) continue;
        tinted += tintPart(meshes, parts, covering.cover, member.region, Test::plan, tint);
      }
    }
  }
  return tinted;
}

}  // namespace tindrel::scene
