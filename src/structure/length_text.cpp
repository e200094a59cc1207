#include "structure/length_text.h"

#include <algorithm>
#include <cmath>

#include "structure/number_text.h"

namespace tindrel::structure {

namespace {

const char* footMark(Marks marks) {
  return marks == Marks::ascii ? "'" : "\u2032";
}

const char* inchMark(Marks marks) {
  return marks == Marks::ascii ? "\"" : "\u2033";
}

// Beyond this many feet a span is no longer a length anyone frames.
constexpr double kLongestWritten = 1e6;

}  // namespace

std::string feetInches(double inches, Marks marks) {
  if (!std::isfinite(inches) || inches > kLongestWritten * 12) return "no limit";
  const long long total = std::llround(std::max(0.0, inches));
  return std::to_string(total / 12) + footMark(marks) + "-" + std::to_string(total % 12) +
         inchMark(marks);
}

std::string inchesText(double inches, Marks marks) {
  return roundedText(inches, 2) + inchMark(marks);
}

std::string fractionOfInch(double inches, Marks marks) {
  if (!std::isfinite(inches) || std::fabs(inches) > kLongestWritten) return inchesText(0, marks);
  long long n = std::llround(std::fabs(inches) * 32), d = 32;
  const long long whole = n / d;
  n %= d;
  while (n > 0 && n % 2 == 0) {
    n /= 2;
    d /= 2;
  }
  std::string text = inches < 0 && (whole > 0 || n > 0) ? "-" : "";
  if (whole > 0 || n == 0) text += std::to_string(whole);
  if (whole > 0 && n > 0) text += " ";
  if (n > 0) text += std::to_string(n) + "/" + std::to_string(d);
  return text + inchMark(marks);
}

}  // namespace tindrel::structure
