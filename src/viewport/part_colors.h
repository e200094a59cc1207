#pragma once
// Flat part colours: the design's own colours first, then the active colour scheme, then a
// neutral grey.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/record.h"

namespace tindrel::viewport {

inline constexpr std::uint32_t kFallbackPartColor = 0xcccccc;
inline constexpr std::string_view kDefaultColorScheme = "type";

struct SchemeEntry {
  std::string_view partName;
  std::uint32_t color;  // 0xRRGGBB
};

// Room for every part name of the colour tables; a scheme uses the first `count` entries.
inline constexpr std::size_t kSchemeCapacity = 48;

struct ColorScheme {
  std::string_view name;
  std::array<SchemeEntry, kSchemeCapacity> entries{};
  std::size_t count = 0;

  std::optional<std::uint32_t> colorOf(std::string_view partName) const;
};

// "member" (one colour per kind of member), "type" (by material, the default) and "size"
// (by a fixed lumber size class per part name).
extern const std::array<ColorScheme, 3> COLOR_SCHEMES;

const ColorScheme* findColorScheme(std::string_view name);

// Removes the first "#" and reads the rest as 1 to 6 hexadecimal digits; anything else
// gives none.
std::optional<std::uint32_t> parseHexColor(std::string_view text);
// The same for a value of the record: a value that is not text gives none.
std::optional<std::uint32_t> parseHexColorValue(const model::Json& value);

// Doors and windows set in a gable end look exactly like their ordinary counterparts
// (gable_door_rails like door_rails, gable_window_glass like window_glass); every other name
// is returned unchanged.
std::string_view ordinaryPartName(std::string_view partName);

// The material colour of a plain part, 0xRRGGBB. An unknown scheme name falls back to "type";
// a part name no scheme knows takes kFallbackPartColor.
std::uint32_t resolvePartColor(std::string_view partName, const model::ShedConfig& record,
                               std::string_view activeScheme);

}  // namespace tindrel::viewport
