#pragma once
// The one reader of colours written as hexadecimal text, for the record's colours, the textures
// painted in them and the colour picker's field: "#rrggbb", or "#rgb" read as "#rrggbb", in
// either letter case, the "#" optional. Anything else is not a colour.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/record.h"

namespace tindrel::scene {

// 0xrrggbb, or none.
std::optional<std::uint32_t> parseHexColor(std::string_view text);
// The same for a value of the record: a value that is not text gives none.
std::optional<std::uint32_t> parseHexColorValue(const model::Json& value);
// "#rrggbb" in lower case.
std::string hexColorText(std::uint32_t rgb);

}  // namespace tindrel::scene
