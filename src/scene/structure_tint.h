#pragma once
// The structural check shown on the model itself: the members of a group that fails are drawn
// red, those of a group above 90 % of its allowed span amber, in whichever view shows them,
// and so is the roofing over failing rafters, which hides them in the finished building.
// It is not a layer: the tinted triangles stay parts of their own layer, so switching that
// layer off hides them with the rest, and picking one selects the part it belongs to.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/scene_object.h"
#include "structure/structure_check.h"

namespace tindrel::scene {

inline constexpr std::uint32_t kFailingTint = 0xd93a2b;    // red
inline constexpr std::uint32_t kNearLimitTint = 0xf0a02a;  // amber

// The colour a tint is drawn in.
std::uint32_t tintColor(structure::Tint tint);

// For every group of `check` with a tint, moves the triangles of its part whose centroid lies
// in its region out of the part's surface into a surface of their own in the tint's colour,
// with the same part name and visibility; one such surface per part and tint, appended to
// `meshes`. The shingles that hide the rafters in the envelope view are washed over with the
// rafters' tint over their plan (the region seen from above): a translucent copy of those
// triangles, the shingles staying as they are beneath. Failing groups take their triangles first,
// so a triangle two groups share is red. Outlines stay whole. Returns the number of triangles
// tinted.
std::size_t tintStructure(std::vector<SceneObject>& meshes, const structure::StructureCheck& check);
// The same, making the tinted surfaces from `spare` objects while it has any (the scene
// state's, which the last rebuild's tinted surfaces went back to), so a rebuild that tints what
// the last one did takes no new memory.
std::size_t tintStructure(std::vector<SceneObject>& meshes, const structure::StructureCheck& check,
                          std::vector<SceneObject>& spare);

}  // namespace tindrel::scene
