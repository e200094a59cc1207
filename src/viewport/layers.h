#pragma once
// The nine layers the user can switch off, each a set of part names, and the rule that turns
// the layer switches into the visibility of the scene's objects.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/record.h"
#include "viewport/scene_object.h"

namespace tindrel::viewport {

struct Layer {
  std::string_view name;
  std::string_view label;  // shown by the layers panel
  std::span<const std::string_view> parts;

  bool contains(std::string_view partName) const;
};

namespace layer_parts {
// Part names as text: the vocabulary includes names the engine never builds (corner_studs,
// the dormer names) and names a part map may or may not carry (the gable doors and windows).
inline constexpr std::array<std::string_view, 5> floor = {"skids", "floor_joists", "beam",
                                                          "blocking", "rim_joists"};
inline constexpr std::array<std::string_view, 1> subfloor = {"subfloor"};
inline constexpr std::array<std::string_view, 9> walls = {
    "plates",   "studs", "king_studs",   "jack_studs", "headers",
    "cripples", "sills", "corner_studs", "gable_studs"};
inline constexpr std::array<std::string_view, 9> doorsWindows = {
    "door_rails",    "door_stiles",  "door_brace_lower", "door_brace_upper", "door_siding",
    "door_hardware", "window_frame", "window_glass",     "door_panel_trim"};
inline constexpr std::array<std::string_view, 28> roof = {
    // framing and covering
    "rafters", "ridge", "gussets", "rafter_ties", "collar_ties", "hurricane_ties", "roof_sheathing",
    "shingles", "fascia", "soffit", "drip_edge", "gable_siding", "gable_studs",
    // dormers
    "dormer_frame", "dormer_rafters", "dormer_siding", "dormer_sheathing", "dormer_shingles",
    // doors and windows set in a gable end
    "gable_window_frame", "gable_window_glass", "gable_door_rails", "gable_door_stiles",
    "gable_door_brace_lower", "gable_door_brace_upper", "gable_door_siding", "gable_door_hardware",
    "gable_door_panel_trim", "gable_opening_trim"};
inline constexpr std::array<std::string_view, 3> sheathing = {"sheathing", "roof_sheathing",
                                                              "drip_edge"};
inline constexpr std::array<std::string_view, 3> siding = {"siding", "gable_siding", "door_siding"};
inline constexpr std::array<std::string_view, 1> shingles = {"shingles"};
inline constexpr std::array<std::string_view, 5> trim = {"trim", "opening_trim", "door_panel_trim",
                                                         "fascia", "soffit"};
}  // namespace layer_parts

inline constexpr std::size_t kLayerCount = 9;

// In the order the layers are tested: the first layer that is off decides.
inline constexpr std::array<Layer, kLayerCount> LAYER_PARTS = {{
    {"floor", "Floor Framing", layer_parts::floor},
    {"subfloor", "Subfloor", layer_parts::subfloor},
    {"walls", "Walls", layer_parts::walls},
    {"doors_windows", "Doors & Windows", layer_parts::doorsWindows},
    {"roof", "Roof", layer_parts::roof},
    {"sheathing", "Sheathing", layer_parts::sheathing},
    {"siding", "Siding", layer_parts::siding},
    {"shingles", "Shingles", layer_parts::shingles},
    {"trim", "Trim", layer_parts::trim},
}};

std::optional<std::size_t> layerIndex(std::string_view layer);
bool isLayerName(std::string_view layer);

// Layer name → on/off, in LAYER_PARTS order; every layer is on at start.
struct LayerFlags {
  std::array<bool, kLayerCount> enabled = {true, true, true, true, true, true, true, true, true};

  // An unknown layer name reads as on.
  bool isOn(std::string_view layer) const;
  // Returns false, changing nothing, for an unknown layer name.
  bool set(std::string_view layer, bool on);
  void setAll(bool on) { enabled.fill(on); }
};

// Whether one part is shown under the given switches. T1-11 is siding and sheathing in one
// panel, so with it the siding parts disappear together with the sheathing layer.
bool isPartVisible(std::string_view partName, const model::ShedConfig& record,
                   const LayerFlags& flags);

// Sets `visible` on every object that carries a part name; objects without one are untouched.
void applyLayerVisibility(std::vector<SceneObject>& meshes, const model::ShedConfig& record,
                          const LayerFlags& flags);

}  // namespace tindrel::viewport
