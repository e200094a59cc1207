#include "option_values.h"

#include <charconv>
#include <cmath>

namespace tindrel::app {

bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  int w = 0, h = 0;
  const auto r1 = std::from_chars(begin, begin + x, w);
  const auto r2 = std::from_chars(begin + x + 1, end, h);
  if (r1.ec != std::errc() || r1.ptr != begin + x) return false;
  if (r2.ec != std::errc() || r2.ptr != end) return false;
  // A picture larger than this would not fit an offscreen buffer anyway.
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

bool parseSeed(const std::string& text, std::uint32_t& seed) {
  const char* end = text.data() + text.size();
  std::uint32_t value = 0;
  const auto r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end || text.empty()) return false;
  seed = value;
  return true;
}

bool parseKerf(const std::string& text, double& kerf) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) return false;
  if (value < 0 || value > 1) return false;
  kerf = value;
  return true;
}

std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::string current;
  for (const char c : text) {
    if (c == ',') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

}  // namespace tindrel::app
