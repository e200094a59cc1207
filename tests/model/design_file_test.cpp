#include "model/design_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "model/catalog.h"
#include "model/config_ops.h"
#include "model/recent_files.h"

namespace tindrel::model {
namespace {

std::string writeTemp(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(DesignFile, EveryTemplateComesBackFromItsFileUnchanged) {
  for (const Template& t : TEMPLATES()) {
    SCOPED_TRACE(std::string(t.id));
    const ShedConfig record = mergeConfig(t.values);
    const auto read =
        readDesignFile(writeTemp(std::string(t.id) + ".tindrel", designFileText(record)));
    ASSERT_TRUE(read.values) << read.error;
    EXPECT_EQ(*read.values, record);
  }
}

TEST(DesignFile, FaultsNameTheFileAndWhere) {
  struct Case {
    const char* text;
    const char* expected;  // the error after "<path>: "
  };
  for (const Case c : {Case{"{\"WIDTH\": 12,\n  oops}", "invalid JSON at line 2, column 3"},
                       Case{"[1, 2]", "a design must be a JSON object"}}) {
    SCOPED_TRACE(c.text);
    const std::string path = writeTemp("bad.tindrel", c.text);
    const auto read = readDesignFile(path);
    EXPECT_FALSE(read.values);
    EXPECT_EQ(read.error.rfind(path + ": ", 0), 0u) << read.error;
    EXPECT_NE(read.error.find(c.expected), std::string::npos) << read.error;
  }
  const auto missing = readDesignFile("/nonexistent/shed.tindrel");
  EXPECT_EQ(missing.error, "/nonexistent/shed.tindrel: cannot read the file");
}

TEST(RecentFiles, NewestFirstOnceEachAtMostEight) {
  MemoryStore store;
  EXPECT_TRUE(recentFiles(store).empty());
  for (int i = 1; i <= 10; ++i) rememberRecentFile(store, "/d/" + std::to_string(i));
  rememberRecentFile(store, "/d/5");
  EXPECT_EQ(recentFiles(store), (std::vector<std::string>{"/d/5", "/d/10", "/d/9", "/d/8", "/d/7",
                                                          "/d/6", "/d/4", "/d/3"}));
  store.set(kRecentFilesKey, "not json");
  EXPECT_TRUE(recentFiles(store).empty());
}

}  // namespace
}  // namespace tindrel::model
