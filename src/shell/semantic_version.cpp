#include "shell/semantic_version.h"

#include <algorithm>
#include <charconv>

namespace tindrel::shell {

namespace {

bool isDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isIdentifier(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// A numeric part: digits without a leading zero, small enough to hold.
std::optional<unsigned long long> numericPart(std::string_view s) {
  if (!isDigits(s) || (s.size() > 1 && s.front() == '0')) return std::nullopt;
  unsigned long long value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = s.find(separator);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

int compareIdentifiers(const std::string& a, const std::string& b) {
  const bool aNumeric = isDigits(a);
  const bool bNumeric = isDigits(b);
  if (aNumeric && bNumeric) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
  }
  // Numeric identifiers sort before alphanumeric ones.
  if (aNumeric != bNumeric) return aNumeric ? -1 : 1;
  return a.compare(b);
}

}  // namespace

std::optional<SemanticVersion> parseSemanticVersion(std::string_view text) {
  if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) text.remove_prefix(1);
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    for (const auto part : split(text.substr(plus + 1), '.'))
      if (!isIdentifier(part)) return std::nullopt;
    text = text.substr(0, plus);
  }
  std::string_view preRelease;
  const auto dash = text.find('-');
  if (dash != std::string_view::npos) {
    preRelease = text.substr(dash + 1);
    text = text.substr(0, dash);
  }
  const auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  SemanticVersion version;
  const auto major = numericPart(core[0]);
  const auto minor = numericPart(core[1]);
  const auto patch = numericPart(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  if (dash != std::string_view::npos) {
    for (const auto part : split(preRelease, '.')) {
      if (!isIdentifier(part) || (isDigits(part) && !numericPart(part))) return std::nullopt;
      version.preRelease.emplace_back(part);
    }
  }
  return version;
}

int compareVersions(const SemanticVersion& a, const SemanticVersion& b) {
  if (a.major != b.major) return a.major < b.major ? -1 : 1;
  if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
  if (a.patch != b.patch) return a.patch < b.patch ? -1 : 1;
  // A release is newer than any of its pre-releases.
  if (a.preRelease.empty() || b.preRelease.empty())
    return a.preRelease.empty() == b.preRelease.empty() ? 0 : (a.preRelease.empty() ? 1 : -1);
  const auto common = std::min(a.preRelease.size(), b.preRelease.size());
  for (std::size_t i = 0; i < common; ++i)
    if (const int c = compareIdentifiers(a.preRelease[i], b.preRelease[i]); c != 0)
      return c < 0 ? -1 : 1;
  if (a.preRelease.size() == b.preRelease.size()) return 0;
  return a.preRelease.size() < b.preRelease.size() ? -1 : 1;
}

}  // namespace tindrel::shell
