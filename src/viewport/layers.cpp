#include "viewport/layers.h"

#include <algorithm>

namespace tindrel::viewport {

bool Layer::contains(std::string_view partName) const {
  return std::find(parts.begin(), parts.end(), partName) != parts.end();
}

std::optional<std::size_t> layerIndex(std::string_view layer) {
  for (std::size_t i = 0; i < LAYER_PARTS.size(); ++i) {
    if (LAYER_PARTS[i].name == layer) return i;
  }
  return std::nullopt;
}

bool isLayerName(std::string_view layer) {
  return layerIndex(layer).has_value();
}

bool LayerFlags::isOn(std::string_view layer) const {
  const auto i = layerIndex(layer);
  return !i || enabled[*i];
}

bool LayerFlags::set(std::string_view layer, bool on) {
  const auto i = layerIndex(layer);
  if (!i) return false;
  enabled[*i] = on;
  return true;
}

namespace {

bool isCombinedSidingPart(std::string_view partName) {
  return partName == "siding" || partName == "gable_siding" || partName == "door_siding";
}

}  // namespace

bool isPartVisible(std::string_view partName, const model::ShedConfig& record,
                   const LayerFlags& flags) {
  for (std::size_t i = 0; i < LAYER_PARTS.size(); ++i) {
    if (!flags.enabled[i] && LAYER_PARTS[i].contains(partName)) return false;
  }
  const bool combinedSidingHidden =
      model::stringAt(record, "SIDING") == "T1-11" && !flags.isOn("sheathing");
  return !(combinedSidingHidden && isCombinedSidingPart(partName));
}

void applyLayerVisibility(std::vector<SceneObject>& meshes, const model::ShedConfig& record,
                          const LayerFlags& flags) {
  for (auto& object : meshes) {
    if (object.partName.empty()) continue;
    object.visible = isPartVisible(object.partName, record, flags);
  }
}

}  // namespace tindrel::viewport
