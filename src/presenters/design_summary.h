#pragma once
// The rows of the customize panel's summary, as data: what each row says and which of its
// numbers are boxed values that open the parameter popover.
#include <string>
#include <vector>

#include "model/record.h"
#include "model/units.h"

namespace tindrel::presenters {

struct SummaryPiece {
  enum class Kind { Text, Boxed, Swatch };
  Kind kind = Kind::Text;
  std::string text;            // Text, Boxed: what is shown; Swatch: the colour as #rrggbb
  std::string key;             // Boxed: the record key it edits
  std::string accessibleName;  // Boxed: label and value, "Width 10ft"
};

struct SummaryRow {
  std::string label;
  std::vector<SummaryPiece> pieces;
  // "siding", "shingle" or "trim" when the whole row opens that colour picker; else empty.
  std::string colorKind;
};

// The summary rows in the order shown. Boxed values always carry the catalogue unit; the
// units preference changes only the area and stud spacing rows.
std::vector<SummaryRow> specsSummaryRows(const model::ShedConfig& record, model::Units units);

// Everything the summary depends on, as one comparable text: the summary is rebuilt only
// when this changes.
std::string specsSummarySignature(const model::ShedConfig& record, model::Units units);

}  // namespace tindrel::presenters
