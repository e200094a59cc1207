#pragma once
// Lengths for cutting, kept as whole numbers of a sub-unit so that pieces adding up to a board
// fill it exactly. The unit is 1/8128 in: 8128 = 64 × 127 and 1 in = 254 tenths of a millimetre
// = 2 × 127, so 1/64 in (127 units), 1/32 in, 1/16 in, 0.1 mm (32 units), 1 mm and 1 cm are all
// whole numbers of it. Decimal inches with more places than that round to the nearest unit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tindrel::materials {

using CutLength = std::int64_t;

inline constexpr CutLength kUnitsPerInch = 8128;
inline constexpr CutLength kUnitsPerFoot = 12 * kUnitsPerInch;
inline constexpr CutLength kUnitsPerMillimetre = 320;
// No board or piece is longer; it keeps the sum of any list far inside 64 bits.
inline constexpr CutLength kMaxCutLength = 10'000 * kUnitsPerFoot;

// The nearest unit; a value that is not finite or is negative reads as 0, and a longer one as
// kMaxCutLength.
CutLength cutLengthFromInches(double inches);
double inchesOf(CutLength length);

enum class LengthUnit { inch, foot, millimetre, centimetre, metre };

struct LengthReading {
  std::optional<CutLength> length;
  std::size_t errorAt = 0;  // offset into the text of what could not be read
  std::string error;
};

// "96", "92.625", "15 3/4", "3/4", "2400 mm", "2.4m", "8 ft", "8'", "8' 3 1/2\"", "8 ft 3 in".
// A number with no unit is in `bare` units. Only lengths above zero (or zero itself, when
// `zeroAllowed`: a kerf) and at most kMaxCutLength are read.
LengthReading readLength(std::string_view text, LengthUnit bare = LengthUnit::inch,
                         bool zeroAllowed = false);

// "8 ft" for whole feet, else inches with a fraction when one of 1/64 in is exact ("92 5/8 in"),
// else decimal inches: a form readLength reads back to the same length.
std::string lengthText(CutLength length);

}  // namespace tindrel::materials
