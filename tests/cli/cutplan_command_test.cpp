// `tindrel cutplan` run on lists a user writes: exact fills, standard input, the shop's
// offcuts, and which mistakes are the file's (status 1) and which the options' (status 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/in_process.h"
#include "model/record.h"

namespace tindrel::app {
namespace {

using cli_test::contains;
using cli_test::lineCount;
using cli_test::Outcome;
using cli_test::run;
using cli_test::ScratchFile;
using model::Json;

// Pieces that pair up to a stock length exactly, in fractions and in millimetres: with no kerf
// each pair fills one board, so the plan buys the lower bound and wastes nothing.
TEST(CutPlanCommand, PiecesThatSumToTheStockLengthFillBoardsExactly) {
  struct Case {
    const char* list;
    const char* stock;
    int boards;  // the total length over the stock length
  };
  for (const Case& c : std::vector<Case>{
           {"length,quantity,label\n80 1/4,3,stile\n15 3/4,3,rail\n48,4,shelf\n", "8 ft", 5},
           {"1200 mm,4\n2.1 m,2\n30 cm,2\n", "2400 mm", 4},
           {"6 ft,2\n2 ft,2\n4 ft,4\n", "96", 4}}) {
    SCOPED_TRACE(c.list);
    ScratchFile list("exact-fill.csv", c.list);
    const Outcome r =
        run({"cutplan", list.path(), "--stock", c.stock, "--kerf", "0", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json plan = Json::parse(r.out);
    EXPECT_EQ(plan["boards"], c.boards);
    EXPECT_EQ(plan["lower_bound"], c.boards);
    EXPECT_EQ(plan["waste_percent"], 0);
    for (const Json& board : plan["cuts"]) EXPECT_EQ(board["offcut"], 0);
  }
}

TEST(CutPlanCommand, ReadsStandardInputAndCutsFromTheShopsOffcutsFirst) {
  ScratchFile shop("shop-offcuts.csv", "40,1\n");
  const Outcome r = run({"cutplan", "-", "--offcuts", shop.path(), "--stock", "8 ft", "--kerf", "0",
                         "--format", "json"},
                        "30,1,brace\n90,1,post\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const Json plan = Json::parse(r.out);
  EXPECT_EQ(plan["boards"], 1);  // the post; the brace comes from the shop's 40 in piece
  ASSERT_EQ(plan["cuts"].size(), 2u);
  EXPECT_EQ(plan["cuts"][0]["from_shop"], true);
  EXPECT_EQ(plan["cuts"][0]["pieces"][0]["label"], "brace");

  const Outcome table = run({"cutplan", "-", "--stock", "8 ft"}, "30,1\n");
  EXPECT_EQ(table.status, 0) << table.err;
  EXPECT_TRUE(contains(table.out, "8 ft #1: 30")) << table.out;
}

TEST(CutPlanCommand, FileMistakesAreBadInputAndOptionMistakesWrongUsage) {
  ScratchFile list("cut-list.csv", "48,2\n");
  ScratchFile badList("bad-cut-list.csv", "48,2\n12 yd,1\n");
  ScratchFile badShop("bad-shop.csv", "30\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{badList.path()}, 1, badList.path() + ": line 2, column 4: length '12 yd': unknown unit"},
      {{"/nonexistent/list.csv"}, 1, "/nonexistent/list.csv: cannot read the file"},
      {{list.path(), "--offcuts", badShop.path()},
       1,
       badShop.path() +
           ": line 1, column 3: expected length,quantity[,label]: the quantity is missing"},
      {{list.path(), "--kerf", "1/0"}, 2, "--kerf '1/0', column 3: a fraction over zero"},
      {{list.path(), "--min-offcut", "long"},
       2,
       "--min-offcut 'long', column 1: expected a number"},
      {{list.path(), "--stock", "8 ft@4.98,10 ft"},
       2,
       "--stock: give a price for every stock length or for none"},
      {{list.path(), "--format", "xml"}, 2, "unknown format 'xml' (use table, csv or json)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"cutplan"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome r = run(args);
    EXPECT_EQ(r.status, c.status) << c.message;
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err.rfind("tindrel: " + c.message + "\n", 0), 0u) << r.err;
    EXPECT_EQ(contains(r.err, "Usage:"), c.status == 2) << r.err;
    if (c.status == 1) {
      EXPECT_EQ(lineCount(r.err), 1);
    }
  }
}

}  // namespace
}  // namespace tindrel::app
