// `tindrel check` and `tindrel span`: the structural check's exit status, and the span
// calculator's options reaching the calculation they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/in_process.h"
#include "cli/run_command.h"
#include "model/record.h"
#include "structure/span_calculator.h"

namespace tindrel::app {
namespace {

using cli_test::contains;
using cli_test::Outcome;
using cli_test::run;
using model::Json;

// A 24 ft wide gable with 2x4 rafters at 24 in under 40 psf of ground snow.
constexpr const char* kUndersizedRoof =
    R"({"WIDTH": 24, "RAFTER_SIZE": "2x4", "RAFTER_SPACING": 24, "GROUND_SNOW_LOAD": 40})";

TEST(CheckCommand, TheDefaultDesignPassesWithStatusZero) {
  const Outcome table = run({"check"});
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_FALSE(contains(table.out, "FAIL"));
  const Outcome json = run({"check", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const Json check = Json::parse(json.out);
  EXPECT_EQ(check["pass"], true);
  ASSERT_FALSE(check["members"].empty());
  for (const Json& member : check["members"]) EXPECT_EQ(member["pass"], true) << member["member"];
}

TEST(CheckCommand, UndersizedRaftersUnderSnowFailWithStatusThree) {
  const Outcome json = run({"check", "-", "--format", "json"}, kUndersizedRoof);
  EXPECT_EQ(json.status, 3) << json.err;
  const Json check = Json::parse(json.out);
  EXPECT_EQ(check["pass"], false);
  int failingRafterPlanes = 0;
  for (const Json& member : check["members"]) {
    if (member["member"].get<std::string>().starts_with("Rafters")) {
      EXPECT_EQ(member["size"], "2x4");
      EXPECT_EQ(member["pass"], false);
      EXPECT_GT(member["use_percent"].get<double>(), 100);
      EXPECT_GT(member["span_inches"].get<double>(), member["allowed_span_inches"].get<double>());
      ++failingRafterPlanes;
    }
  }
  EXPECT_EQ(failingRafterPlanes, 2);  // west and east slopes

  const Outcome table = run({"check", "-"}, kUndersizedRoof);
  EXPECT_EQ(table.status, 3);
  EXPECT_TRUE(contains(table.out, "FAIL"));

  // The status reaches the shell as it is.
  const cli_test::Result shell = cli_test::runShell(std::string("echo '") + kUndersizedRoof +
                                                    "' | " + TINDREL_EXECUTABLE + " check -");
  EXPECT_EQ(shell.status, 3) << shell.output;
}

TEST(CheckCommand, UnusableInputIsStatusOne) {
  const Outcome r = run({"check", "-"}, "{\"WIDTH\": }");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(r.err.rfind("tindrel: standard input: invalid JSON at line 1", 0), 0u) << r.err;
}

// Each option lands in the field it names: the command prints what the calculator answers for
// the query written out here.
TEST(SpanCommand, EveryOptionReachesTheCalculation) {
  using structure::Grade;
  using structure::MemberKind;
  using structure::Species;
  const std::vector<std::string> base = {"span", "--size", "2x6", "--spacing", "16"};
  struct Case {
    std::vector<std::string> options;
    structure::SpanQuery query;
  };
  // The calculator's defaults, a 2x6 at 16 in, and what each case's options change.
  auto query = [](MemberKind member, double live) {
    structure::SpanQuery q;
    q.member = member;
    q.size = {6};
    q.spacingInches = 16;
    q.live = live;
    return q;
  };
  std::vector<Case> cases = {
      {{"--member", "rafter", "--live", "20"}, query(MemberKind::rafter, 20)},
      {{"--member", "rafter", "--live", "20", "--dead", "15", "--snow", "40"},
       query(MemberKind::rafter, 20)},
      {{"--member", "ceiling-joist", "--live", "10", "--species", "DF-L", "--grade", "1"},
       query(MemberKind::ceilingJoist, 10)},
      {{"--member", "floor-joist", "--live", "40", "--species", "SP", "--deflection", "480"},
       query(MemberKind::floorJoist, 40)},
      {{"--member", "header", "--live", "20", "--species", "HF", "--snow", "25"},
       query(MemberKind::header, 20)},
  };
  cases[1].query.dead = 15;
  cases[1].query.groundSnow = 40;
  cases[2].query.species = Species::dfl;
  cases[2].query.grade = Grade::no1;
  cases[3].query.species = Species::sp;
  cases[3].query.deflectionLimit = 480;
  cases[4].query.species = Species::hf;
  cases[4].query.groundSnow = 25;
  for (const Case& c : cases) {
    std::vector<std::string> args = base;
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(c.options[1] + " " + c.options.back());
    const structure::SpanAnswer answer = structure::allowableSpan(c.query);
    const Outcome text = run(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, structure::spanText(c.query, answer));
    args.insert(args.end(), {"--format", "json"});
    const Outcome json = run(args);
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(Json::parse(json.out), structure::spanJson(c.query, answer));
  }
}

TEST(SpanCommand, JsonGivesTheSpanInInchesAndTheGoverningCheck) {
  const Outcome r = run({"span", "--member", "floor-joist", "--size", "2x8", "--spacing", "16",
                         "--live", "40", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json span = Json::parse(r.out);
  EXPECT_GT(span["span_inches"].get<double>(), 0);
  const std::string governs = span["governs"];
  EXPECT_TRUE(governs == "bending" || governs == "shear" || governs == "deflection") << governs;
  EXPECT_EQ(span["span_inches"], span["limits"][governs]);
}

TEST(SpanCommand, AMissingOrWrongOptionIsWrongUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--size", "2x6", "--spacing", "16", "--live", "20"}, "missing --member"},
      {{"--member", "rafter", "--size", "2x6", "--spacing", "16"}, "missing --live"},
      {{"--member", "joist", "--size", "2x6", "--spacing", "16", "--live", "20"},
       "--member must be rafter, ceiling-joist, floor-joist or header (got \"joist\")"},
      {{"--member", "floor-joist", "--size", "2x6", "--spacing", "16", "--live", "40", "--snow",
        "30"},
       "--snow applies to rafters and headers, not to a floor-joist"},
      {{"--member", "rafter", "--size", "2x5", "--spacing", "16", "--live", "20"},
       "--size must be 2x4, 2x6, 2x8, 2x10 or 2x12 (got \"2x5\")"},
      {{"--member", "rafter", "--size", "2x6", "--spacing", "0", "--live", "20"},
       "--spacing must be a number above 0 up to 240 (got \"0\")"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"span"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err.rfind("tindrel: " + c.message + "\n\nUsage:", 0), 0u) << r.err;
  }
}

}  // namespace
}  // namespace tindrel::app
