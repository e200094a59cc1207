#pragma once
// The anonymous id of this installation: "dev_", the creation time in milliseconds in base
// 36, then 6 random base-36 characters. It names no person and no machine.
#include <cstdint>
#include <random>
#include <string>

namespace tindrel::analytics {

std::string toBase36(std::uint64_t value);

std::string makeDeviceId(std::uint64_t epochMilliseconds, std::mt19937_64& random);

}  // namespace tindrel::analytics
