#pragma once
// The building plans as a multi-page vector PDF: cover, floor framing plan, one framing
// elevation per wall, roof framing plan, roof section, cut list and shopping list.
#include <QDate>
#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "engine/framing_result.h"
#include "model/record.h"
#include "model/units.h"

namespace tindrel::plans {

enum class Paper { letter, a4, tabloid, a3 };

// "letter", "a4", "tabloid" or "a3".
std::optional<Paper> paperFromName(std::string_view name);

struct PlansOptions {
  Paper paper = Paper::letter;
  model::Units units = model::Units::Feet;  // metres give millimetres, the others feet-inches
  QImage picture;                           // the cover's 3D view; none leaves its box empty
  QDate date = QDate::currentDate();
};

// Writes the plans of a built design (`framing` is buildFraming of `record`). False, with the
// reason in `error`, when the file cannot be written or the design was not built.
bool writePlans(const model::ShedConfig& record, const engine::FramingResult& framing,
                const PlansOptions& options, const QString& path, std::string& error);

}  // namespace tindrel::plans
