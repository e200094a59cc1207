#include "analytics/device_id.h"

#include <algorithm>

namespace tindrel::analytics {

namespace {
constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
}

std::string toBase36(std::uint64_t value) {
  std::string digits;
  do {
    digits += kDigits[value % 36];
    value /= 36;
  } while (value > 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string makeDeviceId(std::uint64_t epochMilliseconds, std::mt19937_64& random) {
  std::uniform_int_distribution<int> digit(0, 35);
  std::string id = "dev_" + toBase36(epochMilliseconds);
  for (int i = 0; i < 6; ++i) id += kDigits[digit(random)];
  return id;
}

}  // namespace tindrel::analytics
