#include "scene/hex_color.h"

#include <QColor>
#include <QString>
#include <cstdio>

namespace tindrel::scene {

std::optional<std::uint32_t> parseHexColor(std::string_view text) {
  QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  if (!name.startsWith('#')) name.prepend('#');
  // QColor also reads names ("red") and 12- and 16-bit forms; a record's colour is one of these
  // two.
  if (name.size() != 4 && name.size() != 7) return std::nullopt;
  const QColor colour = QColor::fromString(name);
  if (!colour.isValid()) return std::nullopt;
  return colour.rgb() & 0xffffffu;
}

std::optional<std::uint32_t> parseHexColorValue(const model::Json& value) {
  if (!value.is_string()) return std::nullopt;
  return parseHexColor(value.get_ref<const std::string&>());
}

std::string hexColorText(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffffu));
  return text;
}

}  // namespace tindrel::scene
