#pragma once
// Cells shared by the text renderings of the estimate and the takeoff: money, padding, CSV
// fields and JSON numbers.
#include <string>

#include "model/record.h"

namespace tindrel::materials {

// Two decimals.
std::string money(double amount);

std::string padRight(const std::string& text, std::size_t width);
std::string padLeft(const std::string& text, std::size_t width);

// Quoted, with inner quotes doubled, when the text holds a comma, a quote or a line break.
std::string csvField(const std::string& text);

// A whole number as an integer (12, not 12.0); a value that is not finite as null.
model::Json jsonNumber(double value);

}  // namespace tindrel::materials
