#include "ui/built_model.h"

#include "engine/framing.h"

namespace tindrel::ui {

BuiltModel buildModel(const model::ShedConfig& record, viewport::SceneState& scene) {
  const engine::FramingResult result = engine::buildFraming(record);
  BuiltModel built;
  built.meshes = viewport::buildMeshes(result, record, scene);
  built.estimate = materials::calculateMaterials(result.members, record);
  built.selectionMeta = result.selectionMeta;
  built.zEave = result.zEave;
  built.zRidge = result.zRidge;
  return built;
}

}  // namespace tindrel::ui
