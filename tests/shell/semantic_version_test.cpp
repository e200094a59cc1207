#include "shell/semantic_version.h"

#include <gtest/gtest.h>

namespace tindrel::shell {
namespace {

int compare(const char* a, const char* b) {
  const auto left = parseSemanticVersion(a);
  const auto right = parseSemanticVersion(b);
  EXPECT_TRUE(left && right) << a << " / " << b;
  return left && right ? compareVersions(*left, *right) : 0;
}

TEST(SemanticVersion, OrdersByPrecedence) {
  struct Case {
    const char* older;
    const char* newer;
  };
  // Numeric fields compare as numbers, pre-releases sort before their release and by their
  // identifiers, and numeric identifiers sort before alphanumeric ones.
  const Case cases[] = {
      {"1.0.4", "1.0.5"},
      {"1.0.4", "1.1.0"},
      {"1.9.9", "2.0.0"},
      {"1.0.9", "1.0.10"},
      {"1.0.5-beta", "1.0.5"},
      {"1.0.5-alpha", "1.0.5-beta"},
      {"1.0.5-beta.2", "1.0.5-beta.11"},
      {"1.0.5-beta", "1.0.5-beta.1"},
      {"1.0.5-1", "1.0.5-alpha"},
      {"1.0.4", "v1.0.5"},
  };
  for (const auto& c : cases) {
    EXPECT_LT(compare(c.older, c.newer), 0) << c.older << " < " << c.newer;
    EXPECT_GT(compare(c.newer, c.older), 0) << c.newer << " > " << c.older;
  }
  EXPECT_EQ(compare("1.0.4", "1.0.4+build.7"), 0);
  EXPECT_EQ(compare("1.0.4-rc.1", "1.0.4-rc.1"), 0);
}

TEST(SemanticVersion, RefusesWhatIsNotAVersion) {
  for (const char* text : {"", "1", "1.0", "1.0.4.1", "01.0.4", "1.0.x", "1.0.4-", "1.0.4-beta..1",
                           "1.0.4-01", "latest", "1.0.4 ", "99999999999999999999.0.0"})
    EXPECT_FALSE(parseSemanticVersion(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace tindrel::shell
