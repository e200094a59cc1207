// `tindrel framing` for each roof shape: gable and shed roofs print the keys they always have;
// a gambrel adds the height of its knees and its outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/in_process.h"
#include "model/catalog.h"
#include "model/record.h"

namespace tindrel::app {
namespace {

using cli_test::run;
using model::Json;

std::vector<std::string> topKeys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(FramingCommand, GableAndShedRoofsKeepTheirKeys) {
  for (const char* id : {"garden-shed", "lean-to", "large-barn"}) {
    const Json framing = Json::parse(run({"framing", "--template", id}).out);
    EXPECT_EQ(topKeys(framing), (std::vector<std::string>{"zFloor", "zEave", "zRidge", "members",
                                                          "envelope", "framing", "selectionMeta"}))
        << id;
  }
}

TEST(FramingCommand, AGambrelGivesItsKneesAndOutline) {
  const Json barn = model::findTemplate("barn")->values;
  const double width = barn["WIDTH"].get<double>();
  const double kneeRun = barn["GAMBREL_KNEE"].get<double>() * width / 2;

  const auto r = run({"framing", "--template", "barn"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json framing = Json::parse(r.out);
  EXPECT_EQ(topKeys(framing),
            (std::vector<std::string>{"zFloor", "zEave", "zRidge", "zKnee", "roofProfile",
                                      "members", "envelope", "framing", "selectionMeta"}));
  const double zEave = framing["zEave"], zKnee = framing["zKnee"], zRidge = framing["zRidge"];
  EXPECT_LT(zEave, zKnee);
  EXPECT_LT(zKnee, zRidge);

  // West to east: eave, knee, ridge, knee, eave, the knees their run in from each wall.
  const Json& outline = framing["roofProfile"]["outline"];
  ASSERT_EQ(outline.size(), 5u);
  const double xs[] = {0, kneeRun, width / 2, width - kneeRun, width};
  const double zs[] = {zEave, zKnee, zRidge, zKnee, zEave};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(outline[i]["x"].get<double>(), xs[i], 1e-9) << i;
    EXPECT_NEAR(outline[i]["z"].get<double>(), zs[i], 1e-9) << i;
  }
  const Json& rafterTop = framing["roofProfile"]["rafterTop"];
  ASSERT_EQ(rafterTop.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_GT(rafterTop[i]["z"].get<double>(), zs[i]) << i;
}

}  // namespace
}  // namespace tindrel::app
