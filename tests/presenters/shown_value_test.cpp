// What a boxed value and its slider start from: the number the design is built and checked
// with, whether the record holds the key or not.
#include "presenters/shown_value.h"

#include <gtest/gtest.h>

#include "model/catalog.h"

namespace tindrel::presenters {
namespace {

TEST(ShownParamValue, AbsentKeysShowTheirReadersFallbacksNotTheBottomOfTheirRange) {
  struct Case {
    const char* record;
    const char* key;
    double shown;
  };
  const Case cases[] = {
      // The default design holds neither the gambrel's values nor the structure's.
      {"{}", "GAMBREL_LOWER_PITCH", 20},
      {"{}", "GAMBREL_UPPER_PITCH", 6},
      {"{}", "GAMBREL_KNEE", 0.4},
      {"{}", "LUMBER_GRADE", 2},
      {"{}", "GROUND_SNOW_LOAD", 0},
      {"{}", "ROOF_DEAD_LOAD", 10},
      {"{}", "FLOOR_LIVE_LOAD", 50},
      // Stored values show as stored, within their ranges.
      {R"({"GAMBREL_KNEE":0.55})", "GAMBREL_KNEE", 0.55},
      {R"({"LUMBER_GRADE":1})", "LUMBER_GRADE", 1},
      {R"({"FLOOR_LIVE_LOAD":40})", "FLOOR_LIVE_LOAD", 40},
      // Values the framing or the check cannot use show as what they use instead.
      {R"({"GAMBREL_LOWER_PITCH":40})", "GAMBREL_LOWER_PITCH", 20},
      {R"({"ROOF_DEAD_LOAD":-3})", "ROOF_DEAD_LOAD", 10},
      {R"({"LUMBER_GRADE":"select"})", "LUMBER_GRADE", 2},
      // Every other key: its number, and the catalogue minimum when absent; 0 stays 0.
      {R"({"OVERHANG_EAVE":0})", "OVERHANG_EAVE", 0},
      {"{}", "RIDGE_POSITION", 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " " + c.key);
    model::ShedConfig record = model::DEFAULTS();
    record.erase("RIDGE_POSITION");
    record.update(model::Json::parse(c.record));
    EXPECT_DOUBLE_EQ(shownParamValue(record, c.key), c.shown);
  }
}

}  // namespace
}  // namespace tindrel::presenters
