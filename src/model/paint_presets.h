#pragma once
// The paint colours offered for siding, shingles and trim, in the order they are shown.
#include <array>
#include <string_view>

namespace tindrel::model {

struct PaintPreset {
  std::string_view name;
  std::string_view code;
  std::string_view hex;  // lower case #rrggbb
};

inline constexpr std::array<PaintPreset, 12> SIDING_PRESETS = {{
    {"Accessible Beige", "SW 7036", "#c4b59c"},
    {"Agreeable Gray", "SW 7029", "#c4bdaf"},
    {"Repose Gray", "SW 7015", "#bdb6a8"},
    {"Dover White", "SW 6385", "#ece4cf"},
    {"Snowbound", "SW 7004", "#ece9e0"},
    {"Sea Salt", "SW 6204", "#bccdc1"},
    {"Sage", "SW 2860", "#a3a78a"},
    {"Naval", "SW 6244", "#2c3a4a"},
    {"Iron Ore", "SW 7069", "#3e3f3d"},
    {"Tricorn Black", "SW 6258", "#1f1f20"},
    {"Rookwood Red", "SW 2802", "#6c2f24"},
    {"Rookwood Brown", "SW 2806", "#5a4133"},
}};

inline constexpr std::array<PaintPreset, 12> SHINGLE_PRESETS = {{
    {"Charcoal", "Timberline HDZ", "#2a2a2a"},
    {"Weathered Wood", "Timberline HDZ", "#5a4838"},
    {"Pewter Gray", "Timberline HDZ", "#6a6a68"},
    {"Driftwood", "Timberline HDZ", "#7a6e5d"},
    {"Estate Gray", "Timberline HDZ", "#4a4a48"},
    {"Hickory", "Timberline HDZ", "#4a3828"},
    {"Mission Brown", "Timberline HDZ", "#3a2818"},
    {"Slate", "Timberline HDZ", "#3a3a48"},
    {"Hunter Green", "Timberline HDZ", "#2a3a28"},
    {"Patriot Red", "Timberline HDZ", "#5a2a1a"},
    {"Barkwood", "Timberline HDZ", "#3a2820"},
    {"Shakewood", "Timberline HDZ", "#a89878"},
}};

inline constexpr std::array<PaintPreset, 12> TRIM_PRESETS = {{
    {"Pure White", "SW 7005", "#f5f5f0"},
    {"Extra White", "SW 7006", "#f4f5f0"},
    {"Alabaster", "SW 7008", "#ede6d4"},
    {"Snowbound", "SW 7004", "#ece9e0"},
    {"Greek Villa", "SW 7551", "#ebe5d4"},
    {"Westhighland", "SW 7566", "#e5dec6"},
    {"Repose Gray", "SW 7015", "#bdb6a8"},
    {"Mindful Gray", "SW 7016", "#a39e94"},
    {"Black Magic", "SW 6991", "#2a2a2a"},
    {"Tricorn Black", "SW 6258", "#1f1f20"},
    {"Naval", "SW 6244", "#2c3a4a"},
    {"Iron Ore", "SW 7069", "#3e3f3d"},
}};

// The preset whose hex equals `hex` regardless of letter case, or nullptr.
template <std::size_t N>
constexpr const PaintPreset* findPaintPreset(const std::array<PaintPreset, N>& presets,
                                             std::string_view hex) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  for (const PaintPreset& preset : presets) {
    if (preset.hex.size() != hex.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < hex.size() && same; ++i) same = lower(hex[i]) == preset.hex[i];
    if (same) return &preset;
  }
  return nullptr;
}

}  // namespace tindrel::model
