#include "model/opening_kind.h"

namespace tindrel::model {

std::string_view openingKindText(OpeningKind kind) {
  return kind == OpeningKind::door ? "door" : "window";
}

std::optional<OpeningKind> openingKindFromText(std::string_view text) {
  if (text == "door") return OpeningKind::door;
  if (text == "window") return OpeningKind::window;
  return std::nullopt;
}

std::string_view openingListKey(OpeningKind kind) {
  return kind == OpeningKind::door ? "DOORS" : "WINDOWS";
}

}  // namespace tindrel::model
