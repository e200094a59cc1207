#include "model/paint_presets.h"

#include <algorithm>
#include <cctype>

namespace tindrel::model {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

ColorKind colorKindNamed(std::string_view name) {
  if (name == "siding") return ColorKind::Siding;
  if (name == "shingle") return ColorKind::Shingle;
  return ColorKind::Trim;
}

std::string_view colorPickerTitle(std::string_view name) {
  if (name == "siding") return "Siding Color";
  if (name == "shingle") return "Shingle Color";
  if (name == "trim") return "Trim Color";
  return {};
}

std::span<const PaintPreset> presetsFor(ColorKind kind) {
  switch (kind) {
    case ColorKind::Siding:
      return SIDING_PRESETS;
    case ColorKind::Shingle:
      return SHINGLE_PRESETS;
    case ColorKind::Trim:
      break;
  }
  return TRIM_PRESETS;
}

std::string_view colorKey(ColorKind kind) {
  switch (kind) {
    case ColorKind::Siding:
      return "SIDING_COLOR";
    case ColorKind::Shingle:
      return "SHINGLE_COLOR";
    case ColorKind::Trim:
      break;
  }
  return "TRIM_COLOR";
}

bool offersCustomColor(ColorKind kind) {
  return kind != ColorKind::Shingle;
}

std::string currentColor(const ShedConfig& record, ColorKind kind) {
  if (auto value = stringAt(record, colorKey(kind)); value && !value->empty()) return *value;
  return std::string(presetsFor(kind).front().hex);
}

std::optional<std::size_t> matchingPreset(std::span<const PaintPreset> presets,
                                          std::string_view hex) {
  for (std::size_t i = 0; i < presets.size(); ++i) {
    if (equalIgnoringCase(presets[i].hex, hex)) return i;
  }
  return std::nullopt;
}

std::string roofTypeLabel(std::string_view type) {
  if (type == "gambrel") return "Barn";
  std::string label(type);
  if (!label.empty())
    label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

}  // namespace tindrel::model
