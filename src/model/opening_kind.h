#pragma once
// Doors and windows, the two kinds of opening a wall holds, and the record's words for them.
#include <optional>
#include <string_view>

namespace tindrel::model {

enum class OpeningKind { door, window };

// "door" or "window".
std::string_view openingKindText(OpeningKind kind);
std::optional<OpeningKind> openingKindFromText(std::string_view text);
// The record's list of that kind: "DOORS" or "WINDOWS".
std::string_view openingListKey(OpeningKind kind);

}  // namespace tindrel::model
