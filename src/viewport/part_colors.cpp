#include "viewport/part_colors.h"

#include <algorithm>
#include <string>

namespace tindrel::viewport {

namespace {

// Lumber size class of a part for the "size" scheme: fixed per name, not taken from the
// size the engine actually chose.
struct SizeClassColor {
  std::string_view sizeClass;
  std::uint32_t color;
};

constexpr std::array<SizeClassColor, 9> kSizeClassColors = {{
    {"4x6", 0x5c3a1e},
    {"2x4", 0xf2d49b},
    {"2x6", 0xb5651d},
    {"2x8", 0xd4a056},
    {"2x10", 0x8b4513},
    {"2x12", 0xa0522d},
    {"sheet", 0xe8d8a0},
    {"metal", 0xb8c8d8},
    {"finish", 0xaaaaaa},
}};

constexpr std::uint32_t kNone = 0xffffffffu;  // no entry in that scheme

struct PartColorRow {
  std::string_view partName;
  std::uint32_t member;
  std::uint32_t type;
  std::string_view sizeClass;  // empty: no entry in the "size" scheme
};

constexpr std::array<PartColorRow, 46> kPartColors = {{
    {"skids", 0x8b4513, 0x6f4b26, "4x6"},
    {"rim_joists", 0xd2b48c, 0x6f4b26, "2x8"},
    {"floor_joists", 0xc4a882, 0x6f4b26, "2x8"},
    {"beam", 0xcc6600, 0x6f4b26, "4x6"},
    {"blocking", 0xb8860b, 0x6f4b26, "2x8"},
    {"subfloor", 0xf5deb3, 0xe8d8a0, "sheet"},
    {"plates", 0xb8860b, 0x6f4b26, "2x4"},
    {"studs", 0xdeb887, 0x6f4b26, "2x4"},
    {"king_studs", 0xcd853f, 0x6f4b26, "2x4"},
    {"jack_studs", 0xcd853f, 0x6f4b26, "2x4"},
    {"headers", 0xff6633, 0x6f4b26, "2x8"},
    {"cripples", 0xbdb76b, 0x6f4b26, "2x4"},
    {"sills", 0xb8860b, 0x6f4b26, "2x4"},
    {"gable_studs", 0xdaa520, 0x6f4b26, "2x4"},
    {"rafters", 0xa0522d, 0x6f4b26, "2x6"},
    {"ridge", 0x8b4513, 0x6f4b26, "2x6"},
    {"gussets", 0xd4a96a, 0xe8d8a0, "sheet"},
    {"rafter_ties", 0xe07020, 0x6f4b26, "2x4"},
    {"collar_ties", 0xbc8f8f, 0x6f4b26, "2x4"},
    {"hurricane_ties", 0xb8c8d8, 0xb8c8d8, "metal"},
    {"siding", 0xc8b898, 0xc8b898, "finish"},
    {"gable_siding", 0xc8b898, 0xc8b898, "finish"},
    {"sheathing", 0xd2b48c, 0xe8d8a0, "sheet"},
    {"roof_sheathing", 0xd2b48c, 0xe8d8a0, "sheet"},
    {"shingles", 0x2a2a2a, 0x2a2a2a, "finish"},
    {"trim", 0xf5f5f5, 0xf5f5f5, "finish"},
    {"opening_trim", 0xf5f5f5, 0xf5f5f5, "finish"},
    {"door_panel_trim", 0xf5f5f5, 0xf5f5f5, "finish"},
    {"fascia", 0xe8e8e8, 0xe8e8e8, "finish"},
    {"soffit", kNone, kNone, ""},
    {"drip_edge", 0xffffff, 0xffffff, "metal"},
    {"door_rails", 0xc4a882, 0x6f4b26, ""},
    {"door_stiles", 0xc4a882, 0x6f4b26, ""},
    {"door_brace_lower", 0xb8966a, 0x6f4b26, ""},
    {"door_brace_upper", 0xb8966a, 0x6f4b26, ""},
    {"door_siding", 0xc8b898, 0xc8b898, "finish"},
    {"door_hardware", 0x222222, 0x222222, "metal"},
    {"window_frame", 0xf5f5f5, 0xf5f5f5, "finish"},
    {"window_glass", 0x88bbdd, 0x88bbdd, "finish"},
    {"dormer_frame", 0xc4a882, 0x6f4b26, "2x4"},
    {"dormer_rafters", 0xa0522d, 0x6f4b26, "2x4"},
    {"dormer_siding", 0xc8b898, 0xc8b898, "finish"},
    {"dormer_sheathing", 0xd2b48c, 0xe8d8a0, "sheet"},
    {"dormer_shingles", 0x2a2a2a, 0x2a2a2a, "finish"},
    {"corner_studs", 0xdeb887, 0x6f4b26, "2x4"},
}};
static_assert(kPartColors.size() <= kSchemeCapacity);

constexpr std::uint32_t sizeClassColor(std::string_view sizeClass) {
  for (const auto& c : kSizeClassColors) {
    if (c.sizeClass == sizeClass) return c.color;
  }
  return kNone;
}

enum class Column { member, type, size };

constexpr ColorScheme makeScheme(std::string_view name, Column column) {
  ColorScheme scheme{name, {}, 0};
  for (const auto& row : kPartColors) {
    const std::uint32_t color = column == Column::member ? row.member
                                : column == Column::type ? row.type
                                                         : sizeClassColor(row.sizeClass);
    if (color == kNone) continue;
    scheme.entries[scheme.count++] = {row.partName, color};
  }
  return scheme;
}

bool isTrimPart(std::string_view p) {
  return p == "trim" || p == "opening_trim" || p == "door_panel_trim" || p == "fascia" ||
         p == "soffit";
}
bool isSidingPart(std::string_view p) {
  return p == "siding" || p == "gable_siding" || p == "door_siding" || p == "dormer_siding";
}
bool isShinglePart(std::string_view p) {
  return p == "shingles" || p == "dormer_shingles";
}

// A design colour overrides only when it is present, non-empty and readable.
std::optional<std::uint32_t> designColor(const model::ShedConfig& record, std::string_view key) {
  const model::Json* value = model::valueAt(record, key);
  if (value == nullptr || (value->is_string() && value->get_ref<const std::string&>().empty())) {
    return std::nullopt;
  }
  return parseHexColorValue(*value);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

constexpr std::array<ColorScheme, 3> COLOR_SCHEMES = {
    makeScheme("member", Column::member),
    makeScheme("type", Column::type),
    makeScheme("size", Column::size),
};

std::optional<std::uint32_t> ColorScheme::colorOf(std::string_view partName) const {
  for (std::size_t i = 0; i < count; ++i) {
    if (entries[i].partName == partName) return entries[i].color;
  }
  return std::nullopt;
}

const ColorScheme* findColorScheme(std::string_view name) {
  for (const auto& scheme : COLOR_SCHEMES) {
    if (scheme.name == name) return &scheme;
  }
  return nullptr;
}

std::optional<std::uint32_t> parseHexColor(std::string_view text) {
  std::string digits(text);
  if (const auto hash = digits.find('#'); hash != std::string::npos) digits.erase(hash, 1);
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  return value;
}

std::optional<std::uint32_t> parseHexColorValue(const model::Json& value) {
  if (!value.is_string()) return std::nullopt;
  return parseHexColor(std::string_view(value.get_ref<const std::string&>()));
}

std::string_view ordinaryPartName(std::string_view partName) {
  static constexpr std::string_view kGablePrefix = "gable_";
  static constexpr std::array<std::string_view, 10> kGableOpeningParts = {
      "gable_door_rails",       "gable_door_stiles",  "gable_door_brace_lower",
      "gable_door_brace_upper", "gable_door_siding",  "gable_door_hardware",
      "gable_door_panel_trim",  "gable_window_frame", "gable_window_glass",
      "gable_opening_trim"};
  if (std::find(kGableOpeningParts.begin(), kGableOpeningParts.end(), partName) ==
      kGableOpeningParts.end()) {
    return partName;
  }
  return partName.substr(kGablePrefix.size());
}

std::uint32_t resolvePartColor(std::string_view partName, const model::ShedConfig& record,
                               std::string_view activeScheme) {
  const std::string_view look = ordinaryPartName(partName);
  std::optional<std::uint32_t> own;
  if (isTrimPart(look)) own = designColor(record, "TRIM_COLOR");
  if (isSidingPart(look)) own = designColor(record, "SIDING_COLOR");
  if (isShinglePart(look)) own = designColor(record, "SHINGLE_COLOR");
  if (own) return *own;

  const ColorScheme* scheme = findColorScheme(activeScheme);
  if (scheme == nullptr) scheme = findColorScheme(kDefaultColorScheme);
  return scheme->colorOf(look).value_or(kFallbackPartColor);
}

}  // namespace tindrel::viewport
