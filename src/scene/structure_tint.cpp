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

// The finished building hides its framing: the parts that cover a group in the envelope view
// are washed over with its tint across the group's plan, so the warning shows there too.
struct Covering {
  engine::PartName member;
  engine::PartName cover;
};
constexpr Covering kCoverings[] = {{engine::PartName::rafters, engine::PartName::shingles}};

// Roofing reaches past the rafters' tails and the rake by the fascia, the drip edge and its
// own overhang: their plan is grown by this much for it (feet).
constexpr double kCoverReach = 0.5;
// Translucent, so the roofing's own texture shows through: a mark laid on it, not a colour
// of the roof.
constexpr float kWashOpacity = 0.55f;

struct Centroid {
  double x, y, z;
};
Centroid centroidOf(const float* t) {
  return {(double(t[0]) + t[3] + t[6]) / 3, (double(t[1]) + t[4] + t[7]) / 3,
          (double(t[2]) + t[5] + t[8]) / 3};
}

bool inPlan(const structure::Region& r, const Centroid& c) {
  return r.x0 - kCoverReach <= c.x && c.x <= r.x1 + kCoverReach && r.y0 - kCoverReach <= c.y &&
         c.y <= r.y1 + kCoverReach;
}

// The members themselves in a flat colour, lit like the plain parts, so the warning reads the
// same on wood grain and on painted trim; what covers them washed over with it.
Material tintMaterial(structure::Tint tint, bool wash) {
  Material m;
  m.kind = MaterialKind::plain;
  m.color = tintColor(tint);
  m.roughness = 0.7f;
  m.metalness = 0.05f;
  if (wash) {
    m.transparent = true;
    m.opacity = kWashOpacity;
    m.depthWrite = false;
  }
  return m;
}

// The surface of `part` in `tint` after the part surfaces (which end at `parts`), made with
// the visibility of the part's surface `like` when there is none yet.
SceneObject& tintSurface(std::vector<SceneObject>& meshes, std::size_t parts, std::string_view part,
                         structure::Tint tint, bool wash, const SceneObject& like) {
  const auto found = std::find_if(
      meshes.begin() + static_cast<std::ptrdiff_t>(parts), meshes.end(), [&](const SceneObject& o) {
        return o.partName == part && o.material.color == tintColor(tint);
      });
  if (found != meshes.end()) return *found;
  SceneObject surface;
  surface.partName = std::string(part);
  surface.material = tintMaterial(tint, wash);
  surface.visible = like.visible;
  meshes.push_back(std::move(surface));
  return meshes.back();
}

void append(SceneObject& to, const SceneObject& from, std::size_t at) {
  const auto first = static_cast<std::ptrdiff_t>(at);
  const auto last = static_cast<std::ptrdiff_t>(at + kFloatsPerTriangle);
  to.positions.insert(to.positions.end(), from.positions.begin() + first,
                      from.positions.begin() + last);
  to.normals.insert(to.normals.end(), from.normals.begin() + first, from.normals.begin() + last);
}

// Moves the triangles of the part's surfaces whose centroid lies in the group's region into
// the part's surface of the group's tint, keeping the order of those that stay.
std::size_t tintMembers(std::vector<SceneObject>& meshes, std::size_t parts,
                        const structure::MemberCheck& member, structure::Tint tint) {
  const std::string_view part = engine::partNameText(member.part);
  std::size_t moved = 0;
  for (std::size_t i = 0; i < parts; ++i) {
    if (meshes[i].kind != ObjectKind::surface || meshes[i].partName != part) continue;
    SceneObject taken;
    SceneObject& from = meshes[i];
    const bool withUvs = !from.uvs.empty();
    const std::size_t count = from.positions.size() / kFloatsPerTriangle;
    std::size_t kept = 0;
    for (std::size_t t = 0; t < count; ++t) {
      const std::size_t p = t * kFloatsPerTriangle;
      const Centroid c = centroidOf(from.positions.data() + p);
      if (member.region.holds(c.x, c.y, c.z)) {
        append(taken, from, p);
        continue;
      }
      const auto to = static_cast<std::ptrdiff_t>(kept * kFloatsPerTriangle);
      std::copy_n(from.positions.begin() + static_cast<std::ptrdiff_t>(p), kFloatsPerTriangle,
                  from.positions.begin() + to);
      std::copy_n(from.normals.begin() + static_cast<std::ptrdiff_t>(p), kFloatsPerTriangle,
                  from.normals.begin() + to);
      if (withUvs) {
        std::copy_n(from.uvs.begin() + static_cast<std::ptrdiff_t>(t * kUvsPerTriangle),
                    kUvsPerTriangle,
                    from.uvs.begin() + static_cast<std::ptrdiff_t>(kept * kUvsPerTriangle));
      }
      ++kept;
    }
    if (kept == count) continue;
    from.positions.resize(kept * kFloatsPerTriangle);
    from.normals.resize(kept * kFloatsPerTriangle);
    if (withUvs) from.uvs.resize(kept * kUvsPerTriangle);
    from.bounds = boundsOfPositions(from.positions);
    moved += count - kept;
    // May move the objects: `from` is not used past here.
    SceneObject& into = tintSurface(meshes, parts, part, tint, false, meshes[i]);
    into.positions.insert(into.positions.end(), taken.positions.begin(), taken.positions.end());
    into.normals.insert(into.normals.end(), taken.normals.begin(), taken.normals.end());
    into.bounds = boundsOfPositions(into.positions);
  }
  return moved;
}

// Copies each triangle of the covering part's surfaces whose centroid lies in the plan of a
// tinted group it covers into its wash, once, red before amber; the part stays as it is.
std::size_t washCovering(std::vector<SceneObject>& meshes, std::size_t parts,
                         const Covering& covering, const structure::StructureCheck& check) {
  struct Tinted {
    const structure::Region* region;
    structure::Tint tint;
  };
  std::vector<Tinted> tinted;  // red before amber
  for (const structure::Tint tint : {structure::Tint::red, structure::Tint::amber}) {
    for (const structure::MemberCheck& m : check.members) {
      if (m.part == covering.member && structure::tintOf(m) == tint) {
        tinted.push_back({&m.region, tint});
      }
    }
  }
  if (tinted.empty()) return 0;
  const auto tintAt = [&](const Centroid& c) {
    for (const Tinted& t : tinted) {
      if (inPlan(*t.region, c)) return t.tint;
    }
    return structure::Tint::none;
  };
  const std::string_view part = engine::partNameText(covering.cover);
  std::size_t washed = 0;
  for (std::size_t i = 0; i < parts; ++i) {
    if (meshes[i].kind != ObjectKind::surface || meshes[i].partName != part) continue;
    SceneObject red, amber;
    const SceneObject& from = meshes[i];
    for (std::size_t p = 0; p + kFloatsPerTriangle <= from.positions.size();
         p += kFloatsPerTriangle) {
      const structure::Tint tint = tintAt(centroidOf(from.positions.data() + p));
      if (tint != structure::Tint::none)
        append(tint == structure::Tint::red ? red : amber, from, p);
    }
    for (const auto& [tint, taken] :
         {std::pair{structure::Tint::red, &red}, std::pair{structure::Tint::amber, &amber}}) {
      if (taken->positions.empty()) continue;
      washed += taken->positions.size() / kFloatsPerTriangle;
      SceneObject& into = tintSurface(meshes, parts, part, tint, true, meshes[i]);
      into.positions.insert(into.positions.end(), taken->positions.begin(), taken->positions.end());
      into.normals.insert(into.normals.end(), taken->normals.begin(), taken->normals.end());
      into.bounds = boundsOfPositions(into.positions);
    }
  }
  return washed;
}

}  // namespace

std::size_t tintStructure(std::vector<SceneObject>& meshes,
                          const structure::StructureCheck& check) {
  const std::size_t parts = meshes.size();  // the part surfaces end here; tints follow
  std::size_t tinted = 0;
  for (const structure::Tint tint : {structure::Tint::red, structure::Tint::amber}) {
    for (const structure::MemberCheck& member : check.members) {
      if (structure::tintOf(member) == tint) tinted += tintMembers(meshes, parts, member, tint);
    }
  }
  for (const Covering& covering : kCoverings)
    tinted += washCovering(meshes, parts, covering, check);
  return tinted;
}

}  // namespace tindrel::scene
