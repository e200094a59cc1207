#pragma once
// The edits the colour, siding and roof pickers make, as plain data.
//
// Each function looks at the live record and returns the edit to make, or nothing when the
// choice changes nothing. A returned edit is carried out in this order, like every edit of
// the design: an undo snapshot of the record, the dirty hook, `applyPickerEdit`, dropping the
// cached surface textures when `invalidateTextures` says so, the usage event when `event` is
// not empty, then the rebuild.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "model/paint_presets.h"
#include "model/record.h"

namespace tindrel::presenters {

struct PickerEdit {
  std::string key;
  model::Json value;
  // Siding and shingle colours are baked into their textures; the trim colour is a plain
  // material colour and needs no new texture.
  bool invalidateTextures = false;
  std::string event;  // empty: the edit sends no usage event
  nlohmann::json eventProperties = nlohmann::json::object();
};

// Nothing when the colour key already holds exactly this text (a different letter case is
// a change). Colour edits send no usage event.
std::optional<PickerEdit> colorEdit(const model::ShedConfig& record, model::ColorKind kind,
                                    std::string_view hex);
// Nothing for the current type or an id that is not in SIDING_TYPES; else "siding_changed".
std::optional<PickerEdit> sidingTypeEdit(const model::ShedConfig& record, std::string_view id);
// Nothing for the current style or one that is not in ROOF_TYPES; else "roof_type_changed".
std::optional<PickerEdit> roofTypeEdit(const model::ShedConfig& record, std::string_view type);

void applyPickerEdit(model::ShedConfig& live, const PickerEdit& edit);

}  // namespace tindrel::presenters
