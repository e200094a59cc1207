#pragma once
// Numbers as the check's texts and JSON write them: rounded to a few decimals, in their
// shortest form.
#include <string>

#include "model/record.h"

namespace tindrel::structure {

// The value rounded to `decimals` places: 32.3, not 32.300000000000004.
double roundedTo(double value, int decimals);

// The rounded value in its shortest decimal form: "10.8", "12", "0.5".
std::string roundedText(double value, int decimals);

// The rounded value, a whole one as an integer; null when it is not finite (a span nothing
// limits).
model::Json roundedJson(double value, int decimals);

}  // namespace tindrel::structure
