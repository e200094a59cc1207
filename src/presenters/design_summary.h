#pragma once
// The rows of the customize panel's summary, as data: what each row says, which of its
// numbers are boxed values that open the parameter popover, and the structure inputs' choices.
#include <string>
#include <vector>

#include "model/record.h"
#include "model/units.h"

namespace tindrel::presenters {

struct SummaryPiece {
  enum class Kind {
    Text,
    Boxed,   // a number that opens the parameter popover
    Swatch,  // a colour
    Menu,    // a named choice that opens its picker: the roof style
    Choice,  // one of a row of choices, the current one marked: the lumber species
    Check,   // a yes-or-no value: a finished ceiling
  };
  Kind kind = Kind::Text;
  std::string text;            // what is shown; Swatch: the colour as #rrggbb
  std::string key;             // Boxed, Menu, Choice, Check: the record key it edits
  std::string accessibleName;  // Boxed: label and value, "Width 10ft"; Menu, Choice, Check
  std::string value{};         // Choice: the value a click stores
  bool marked = false;         // Choice: the current one; Check: checked
};

struct SummaryRow {
  std::string label;
  std::vector<SummaryPiece> pieces;
  // "siding", "shingle" or "trim" when the whole row opens that colour picker; else empty.
  std::string colorKind;
  bool heading = false;  // the title of the section below it, with no pieces
};

// The summary rows in the order shown: the design's size, roof (a gambrel's pitches and knee
// only for a gambrel), overhangs, siding and colours, then the "Structure" section with what
// the structural check assumes. Boxed values always carry the catalogue unit and show what
// the design is built with (see shownParamValue); the units preference changes only the area
// and stud spacing rows.
std::vector<SummaryRow> specsSummaryRows(const model::ShedConfig& record, model::Units units);

// Everything the summary depends on, as one comparable text: the summary is rebuilt only
// when this changes.
std::string specsSummarySignature(const model::ShedConfig& record, model::Units units);

}  // namespace tindrel::presenters
