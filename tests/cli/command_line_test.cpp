#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cli.h"
#include "cli_options.h"
#include "design_input.h"
#include "model/catalog.h"
#include "model/record.h"
#include "scene/layers.h"

namespace tindrel::app {
namespace {

using model::Json;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = runCommandLine(args, in, out, err);
  return {status, out.str(), err.str()};
}

class TempFile {
 public:
  explicit TempFile(const std::string& text)
      : path_(std::filesystem::temp_directory_path() /
              ("tindrel-cli-" + std::to_string(counter_++) + ".json")) {
    std::ofstream(path_) << text;
  }
  ~TempFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

TEST(CommandLine, HelpAndVersion) {
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("tindrel estimate"), std::string::npos);
  const Outcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("1.0.4"), std::string::npos);
}

TEST(CommandLine, DesignerOptionsAreNotSubcommands) {
  EXPECT_EQ(run({}).status, -1);
  EXPECT_EQ(run({"--config", "{}"}).status, -1);
  EXPECT_EQ(run({"shed.tindrel"}).status, -1);
}

TEST(CommandLine, TheDesignerOpensOneDesignFile) {
  UsageError error;
  const auto options = parseDesignerOptions({"shed.tindrel", "--view", "framing"}, error);
  ASSERT_TRUE(options) << error.message;
  EXPECT_EQ(options->designFile, "shed.tindrel");
  EXPECT_EQ(options->params.view, "framing");
  EXPECT_FALSE(parseDesignerOptions({"a.tindrel", "b.tindrel"}, error));
  EXPECT_EQ(error.message, "give one design file, not 'a.tindrel' and 'b.tindrel'");
}

TEST(CommandLine, WrongUsageExitsTwoWithUsage) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"estimate", "--format", "xml"},
                                             {"estimate", "--bogus"},
                                             {"framing", "a.json", "b.json"},
                                             {"render", "--size", "12"},
                                             {"render", "--cam", "1,2,3,4,5", "-o", "x.png"},
                                             {"render"},
                                             {"render", "--seed", "-1", "-o", "x.png"},
                                             {"render", "--seed", "7.5", "-o", "x.png"},
                                             {"render", "--seed", "4294967296", "-o", "x.png"},
                                             {"plans"},
                                             {"plans", "--paper", "b5", "-o", "x.pdf"},
                                             {"export", "-o"},
                                             {"export", "--view", "top", "-o", "x.glb"},
                                             {"estimate", "--template"}}) {
    const Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << args.back();
    EXPECT_NE(r.err.find("Usage:"), std::string::npos);
  }
}

// Everything goes through the given streams, and the names the messages offer are those of the
// template and layer tables.
TEST(CommandLine, MessagesListTheTemplatesAndLayersThereAre) {
  std::string templates, layers;
  for (const auto& t : model::TEMPLATES())
    templates += (templates.empty() ? "" : ", ") + std::string(t.id);
  for (const auto& l : scene::LAYER_PARTS)
    layers += (layers.empty() ? "" : ", ") + std::string(l.name);

  EXPECT_NE(run({"--help"}).out.find("Templates: " + templates + "."), std::string::npos);
  const Outcome unknownTemplate = run({"framing", "--template", "castle"});
  EXPECT_NE(unknownTemplate.err.find("(known: " + templates + ")"), std::string::npos)
      << unknownTemplate.err;
  const Outcome unknownLayer = run({"render", "--hide", "roof,gutters", "-o", "never.png"});
  EXPECT_EQ(unknownLayer.status, 2);
  EXPECT_TRUE(unknownLayer.out.empty());
  EXPECT_NE(unknownLayer.err.find("unknown layer 'gutters' for --hide (use " + layers + ")"),
            std::string::npos)
      << unknownLayer.err;
  EXPECT_FALSE(std::filesystem::exists("never.png"));
}

TEST(CommandLine, InvalidJsonNamesTheFileLineAndColumn) {
  TempFile file("{\n  \"WIDTH\": 12,\n  \"DEPTH\": ,\n}");
  const Outcome r = run({"framing", file.path()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(r.err.find("tindrel: " + file.path() + ": invalid JSON at line 3, column 12"), 0u)
      << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

TEST(CommandLine, UnusableInputExitsOneWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Case& c :
       std::vector<Case>{{{"estimate", "/nonexistent/design.json"}, "cannot read the file"},
                         {{"estimate", "--template", "castle"}, "unknown template 'castle'"},
                         {{"framing", "-"}, "standard input: a design must be a JSON object"}}) {
    const Outcome r = run(c.args, "[1, 2]");
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(CommandLine, WrongTypesAreReportedOnceAndReadAsAbsent) {
  const Outcome r = run({"framing", "-", "--raw"}, R"({"WIDTH": "12", "DEPTH": 1e300})");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("standard input: WIDTH should be a number"), std::string::npos);
  EXPECT_NE(r.err.find("DEPTH 1e+300 is beyond the usable"), std::string::npos);
  const Json out = Json::parse(r.out);
  EXPECT_EQ(out["selectionMeta"]["walls"]["south"]["length"], 10);  // WIDTH read as absent
  EXPECT_EQ(out["selectionMeta"]["walls"]["west"]["length"], 12);   // DEPTH read as absent
}

TEST(FramingCommand, PrintsTheDefaultDesign) {
  const Outcome r = run({"framing"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json out = Json::parse(r.out);
  EXPECT_DOUBLE_EQ(out["zFloor"].get<double>(), 11.5 / 12);
  EXPECT_DOUBLE_EQ(out["zEave"].get<double>(), 101.5 / 12);
  EXPECT_DOUBLE_EQ(out["zRidge"].get<double>(), 126.5 / 12);
  ASSERT_EQ(out["members"].size(), 14u);
  EXPECT_EQ(out["members"][0], Json::parse(R"({"type":"skid","size":"4x6","length":15.875,
                                              "count":1})"));
  EXPECT_EQ(out["members"][13], Json::parse(R"({"type":"floor_joist","size":"2x8",
                                               "length":9.625,"count":1})"));
  EXPECT_EQ(out["framing"]["skids"], out["envelope"]["skids"]);
  EXPECT_EQ(out["envelope"].begin().key(), "skids");
  const Json& door = out["selectionMeta"]["openings"][0];
  EXPECT_EQ(door, Json::parse(R"({"type":"door","wall":"south","index":0,"s":3.5,"e":6.5,
      "zBot":0.9583333333333333,"zTop":6.958333333333333})"));
  EXPECT_EQ(out["selectionMeta"]["walls"]["west"]["axis"], "x");
}

TEST(FramingCommand, WritesTheStoredFloatsInShortestForm) {
  const Outcome r = run({"framing"});
  // 0.2916666... ft (3.5 in) stored as a float prints as the float's shortest digits.
  EXPECT_NE(r.out.find("0.29166666"), std::string::npos);
  EXPECT_EQ(r.out.find("0.2916666567325592"), std::string::npos);
}

TEST(FramingCommand, RawRecordUsesTheEnginesFallbacks) {
  const Outcome merged = run({"framing", "-"}, R"({"WIDTH": 12})");
  const Outcome raw = run({"framing", "-", "--raw"}, R"({"WIDTH": 12})");
  EXPECT_EQ(Json::parse(merged.out)["selectionMeta"]["walls"]["west"]["length"], 16);
  EXPECT_EQ(Json::parse(raw.out)["selectionMeta"]["walls"]["west"]["length"], 12);
}

// The quick estimate prints what it always has, in every format.
TEST(BasicEstimate, DefaultDesignTotalsInEveryFormat) {
  const Outcome table = run({"estimate", "--basic"});
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_NE(table.out.find("1738.86"), std::string::npos);
  EXPECT_NE(table.out.find("Roof sheathing (OSB 7/16)"), std::string::npos);

  const Outcome csv = run({"estimate", "--basic", "--format", "csv"});
  EXPECT_EQ(csv.out.rfind("group,item,quantity,unit_cost,cost\n", 0), 0u);
  EXPECT_NE(csv.out.find("1738.86"), std::string::npos);

  const Outcome json = run({"estimate", "--basic", "--format", "json"});
  const Json estimate = Json::parse(json.out);
  EXPECT_NEAR(estimate["totalCost"].get<double>(), 1738.86, 0.005);
  EXPECT_EQ(estimate["lumber"]["4x6"]["count"], 3);
  EXPECT_EQ(estimate["lumber"]["2x8"]["stdLength"], 12);
  std::vector<std::string> groups;
  for (const auto& [key, value] : estimate.items()) groups.push_back(key);
  EXPECT_EQ(groups, (std::vector<std::string>{"lumber", "sheets", "roofing", "trim", "hardware",
                                              "totalCost"}));
}

TEST(BasicEstimate, WorkshopTemplateHasItsDoorAndWindowLines) {
  const Outcome r = run({"estimate", "--basic", "--template", "workshop", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const Json e = Json::parse(r.out);
  EXPECT_EQ(e["hardware"]["Window 18x22\" (flush mount)"]["count"], 3);
  EXPECT_EQ(e["hardware"]["Window 18x22\" (flush mount)"]["cost"], 195);
  EXPECT_EQ(e["hardware"]["T-hinge set (3 per leaf)"]["count"], 2);
  EXPECT_EQ(e["hardware"]["Barrel bolts (pair)"]["count"], 1);
  EXPECT_EQ(e["trim"]["Window trim 1x4x8"]["count"], 3);
  EXPECT_EQ(e["trim"]["Door trim 1x4x8"]["count"], 3);
  EXPECT_EQ(e["trim"]["Door panel trim 1x4x8"]["count"], 6);
}

TEST(Executable, ExitStatusReachesTheShell) {
  TempFile bad("{");
  const std::string command =
      std::string(TINDREL_EXECUTABLE) + " estimate " + bad.path() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace tindrel::app

namespace tindrel::app {
namespace {

// The quick estimate prices exactly the cut list the framing prints, for every built-in design.
TEST(Commands, FramingAndEstimateAgreeOnTheCutList) {
  for (const char* id : {"garden-shed", "workshop", "lean-to", "test", "large-barn"}) {
    const Json framing = Json::parse(run({"framing", "--template", id}).out);
    const Json estimate =
        Json::parse(run({"estimate", "--basic", "--template", id, "--format", "json"}).out);
    std::map<std::string, std::pair<int, double>> tally;
    for (const Json& m : framing["members"]) {
      auto& [count, length] = tally[m["size"].get<std::string>()];
      count += m["count"].get<int>();
      length += m["length"].get<double>() * m["count"].get<int>();
    }
    ASSERT_EQ(estimate["lumber"].size(), tally.size()) << id;
    for (const auto& [size, line] : tally) {
      EXPECT_EQ(estimate["lumber"][size]["count"], line.first) << id << " " << size;
      EXPECT_NEAR(estimate["lumber"][size]["totalLength"].get<double>(), line.second, 1e-9);
    }
  }
}

}  // namespace
}  // namespace tindrel::app
