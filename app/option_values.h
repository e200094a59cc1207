#pragma once
// Option values as typed, read into numbers and lists; false for text that is not one.
#include <cstdint>
#include <string>
#include <vector>

namespace tindrel::app {

// "WIDTHxHEIGHT" in pixels, each 1 to 8192.
bool parseSize(const std::string& text, int& width, int& height);
// A whole number from 0 to 4294967295.
bool parseSeed(const std::string& text, std::uint32_t& seed);
// A saw kerf in inches, 0 to 1.
bool parseKerf(const std::string& text, double& kerf);
// "roof,,siding" → {"roof", "siding"}.
std::vector<std::string> splitCommas(const std::string& text);

}  // namespace tindrel::app
