#pragma once
// Release numbers compared by semantic-versioning precedence: major.minor.patch, then a
// pre-release ("1.1.0-beta.2") sorts before its release; build metadata ("+abc") is ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel::shell {

struct SemanticVersion {
  unsigned long long major = 0;
  unsigned long long minor = 0;
  unsigned long long patch = 0;
  std::vector<std::string> preRelease;  // dot-separated identifiers, empty for a release
};

// None for text that is not a version; a leading "v" is accepted ("v1.2.3").
std::optional<SemanticVersion> parseSemanticVersion(std::string_view text);

// Negative, zero or positive as `a` is older than, as old as, or newer than `b`.
int compareVersions(const SemanticVersion& a, const SemanticVersion& b);

}  // namespace tindrel::shell
