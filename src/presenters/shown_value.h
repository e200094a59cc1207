#pragma once
// The number a boxed value and its slider start from: what the design is built and checked
// with. A key the record lacks shows the value its reader falls back to, not the bottom of
// its range.
#include <string_view>

#include "model/record.h"

namespace tindrel::presenters {

// Catalogue keys only. The gambrel's pitches and knee read as the roof is framed, the
// structure keys as the check reads them; any other absent key shows its catalogue minimum,
// and a present one its stored number.
double shownParamValue(const model::ShedConfig& record, std::string_view key);

}  // namespace tindrel::presenters
