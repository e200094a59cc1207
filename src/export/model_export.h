#pragma once
// The designer's 3D model as a binary glTF file: one node and mesh per part name of the
// view, in metres with +Y up, materials in the part colours and the generated textures
// embedded as PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/framing_result.h"
#include "export/glb_writer.h"
#include "model/record.h"
#include "scene/scene_object.h"
#include "scene/view_mode.h"

namespace tindrel::gltf {

// The visible surfaces of a built scene; outlines are left out.
GltfModel gltfModelOf(const std::vector<scene::SceneObject>& objects);

// Builds the design for `view` and packs it; `seed` fixes the generated textures.
std::vector<std::uint8_t> exportDesignGlb(const engine::FramingResult& framing,
                                          const model::ShedConfig& record, scene::ViewMode view,
                                          std::uint32_t seed);

}  // namespace tindrel::gltf
