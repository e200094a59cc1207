#include "model/picker_edits.h"

#include <algorithm>

namespace tindrel::model {

namespace {

// The key's previous value for an event: its text, or null when it held no text.
nlohmann::json previousText(const ShedConfig& record, std::string_view key) {
  if (auto value = stringAt(record, key)) return *value;
  return nullptr;
}

bool holdsText(const ShedConfig& record, std::string_view key, std::string_view text) {
  const auto value = stringAt(record, key);
  return value && *value == text;
}

}  // namespace

std::optional<PickerEdit> colorEdit(const ShedConfig& record, ColorKind kind,
                                    std::string_view hex) {
  const std::string_view key = colorKey(kind);
  if (holdsText(record, key, hex)) return std::nullopt;
  PickerEdit edit;
  edit.key = key;
  edit.value = std::string(hex);
  edit.invalidateTextures = kind != ColorKind::Trim;
  return edit;
}

std::optional<PickerEdit> sidingTypeEdit(const ShedConfig& record, std::string_view id) {
  const auto type = std::ranges::find(SIDING_TYPES, id, &SidingType::id);
  if (type == SIDING_TYPES.end() || holdsText(record, "SIDING", id)) return std::nullopt;
  PickerEdit edit;
  edit.key = "SIDING";
  edit.value = std::string(id);
  edit.event = "siding_changed";
  edit.eventProperties = {{"old_value", previousText(record, "SIDING")},
                          {"new_value", std::string(id)},
                          {"siding_name", std::string(type->name)}};
  return edit;
}

std::optional<PickerEdit> roofTypeEdit(const ShedConfig& record, std::string_view type) {
  if (std::ranges::find(ROOF_TYPES, type) == ROOF_TYPES.end() ||
      holdsText(record, "ROOF_TYPE", type)) {
    return std::nullopt;
  }
  PickerEdit edit;
  edit.key = "ROOF_TYPE";
  edit.value = std::string(type);
  edit.event = "roof_type_changed";
  edit.eventProperties = {{"old_value", previousText(record, "ROOF_TYPE")},
                          {"new_value", std::string(type)}};
  return edit;
}

void applyPickerEdit(ShedConfig& live, const PickerEdit& edit) {
  if (!live.is_object()) live = Json::object();
  live[edit.key] = edit.value;
}

}  // namespace tindrel::model
