#include <gtest/gtest.h>

#include <vector>

#include "engine/engine_input.h"
#include "engine/framing.h"
#include "model/catalog.h"
#include "model/config_ops.h"
#include "piece_readback.h"

namespace tindrel::engine {
namespace {

using model::Json;
using readback::hasPart;
using readback::kTol;
using readback::partPieces;
using readback::Piece;

// The default record: floor 11.5 in; the 36 x 72 in door spans x 3.5 … 6.5 ft on "south".
constexpr double kFloor = 11.5 / 12, kDoorTop = kFloor + 6;
constexpr double kTw = 3.5 / 12, kTt = 0.75 / 12;                  // trim board width and thickness
constexpr double kZb = 0.9791667, kZt = 6.9375, kMid = 3.9583333;  // door leaf heights

FramingResult buildOver(const Json& overrides) {
  return buildFraming(model::mergeConfig(overrides));
}

struct Board {
  double a0, a1, z0, z1;
};

void expectBoards(const std::vector<Piece>& pieces, std::size_t from, Wall wall,
                  const std::vector<Board>& boards) {
  ASSERT_GE(pieces.size(), from + boards.size());
  for (std::size_t i = 0; i < boards.size(); ++i) {
    SCOPED_TRACE(i);
    const Piece& p = pieces[from + i];
    EXPECT_NEAR(p.along(wall).lo, boards[i].a0, kTol);
    EXPECT_NEAR(p.along(wall).hi, boards[i].a1, kTol);
    EXPECT_NEAR(p.z0, boards[i].z0, kTol);
    EXPECT_NEAR(p.z1, boards[i].z1, kTol);
  }
}

TEST(OpeningTrim, DefaultDoorGetsFourCasingBoardsIncludingOneUnderTheThreshold) {
  const FramingResult r = buildFraming(model::DEFAULTS());
  const auto trim = partPieces(r, PartName::opening_trim);
  ASSERT_EQ(trim.size(), 4u);
  expectBoards(trim, 0, Wall::south,
               {
                   {3.5 - kTw, 3.5, kFloor - kTw, kDoorTop + kTw},  // low side
                   {6.5, 6.5 + kTw, kFloor - kTw, kDoorTop + kTw},  // high side
                   {3.5, 6.5, kDoorTop, kDoorTop + kTw},            // head
                   {3.5, 6.5, kFloor - kTw, kFloor},                // below the threshold
               });
  for (const Piece& p : trim) {
    EXPECT_NEAR(p.y0, -kTt, kTol);
    EXPECT_NEAR(p.y1, 0, kTol);
  }
}

TEST(OpeningTrim, DoorsComeFirstThenWindowsEachOnItsOwnWall) {
  const FramingResult r = buildOver({{"WINDOWS", Json::array({{{"wall", "west"}}})},
                                     {"DOORS", Json::array({{{"wall", "north"}}})}});
  const auto trim = partPieces(r, PartName::opening_trim);
  ASSERT_EQ(trim.size(), 8u);
  // The door's casing lies outside the north face, the window's outside the west face.
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(trim[i].y0, 16, kTol);
    EXPECT_NEAR(trim[i].y1, 16 + kTt, kTol);
  }
  for (int i = 4; i < 8; ++i) {
    EXPECT_NEAR(trim[i].x0, -kTt, kTol);
    EXPECT_NEAR(trim[i].x1, 0, kTol);
  }
  // The default 18 x 22 in window, sill 48 in, centred on the 16 ft wall.
  const double s = 7.25, e = 8.75, bot = kFloor + 4, top = bot + 22.0 / 12;
  expectBoards(trim, 4, Wall::west,
               {{s - kTw, s, bot - kTw, top + kTw},
                {e, e + kTw, bot - kTw, top + kTw},
                {s, e, top, top + kTw},
                {s, e, bot - kTw, bot}});
}

TEST(DoorPanelTrim, DefaultLeafGetsStilesAndThreeRailsOnItsFace) {
  const FramingResult r = buildFraming(model::DEFAULTS());
  const auto panel = partPieces(r, PartName::door_panel_trim);
  const double pa = 3.5208333, pb = 6.4791667;
  ASSERT_EQ(panel.size(), 5u);
  expectBoards(panel, 0, Wall::south,
               {
                   {pa, pa + kTw, kZb, kZt},
                   {pb - kTw, pb, kZb, kZt},
                   {pa + kTw, pb - kTw, kZt - kTw, kZt},
                   {pa + kTw, pb - kTw, kZb, kZb + kTw},
                   {pa + kTw, pb - kTw, kMid - kTw / 2, kMid + kTw / 2},
               });
  for (const Piece& p : panel) {
    EXPECT_NEAR(p.y0, -kTt, kTol);
    EXPECT_NEAR(p.y1, 0, kTol);
  }
}

TEST(DoorPanelTrim, DoubleDoorFramesAreAQuarterInchApartAndWiderThanTheLeaves) {
  const FramingResult r =
      buildOver({{"DOORS", Json::array({{{"wall", "south"}, {"type", "double"}, {"width", 60}}})}});
  const auto panel = partPieces(r, PartName::door_panel_trim);
  ASSERT_EQ(panel.size(), 10u);
  const double in = 1.0 / 12, pw = 29.625 * in;
  const double pa0 = 2.5 + 0.25 * in, pb0 = pa0 + pw, pa1 = pb0 + 0.25 * in, pb1 = pa1 + pw;
  EXPECT_NEAR(panel[0].x0, pa0, kTol);
  EXPECT_NEAR(panel[1].x1, pb0, kTol);
  EXPECT_NEAR(panel[5].x0, pa1, kTol);
  EXPECT_NEAR(panel[6].x1, pb1, kTol);
}

TEST(OpeningTrim, TrimFalseBuildsNoTrimButKeepsLeavesAndWindows) {
  const Json gableDoor = {{"wall", "south"}, {"gable", true}};
  const model::ShedConfig records[] = {
      model::mergeConfig(model::findTemplate("test")->values),
      model::mergeConfig({{"TRIM", false}, {"DOORS", Json::array({gableDoor})}}),
  };
  for (const model::ShedConfig& record : records) {
    const FramingResult r = buildFraming(record);
    for (const PartName p : {PartName::opening_trim, PartName::door_panel_trim,
                             PartName::gable_opening_trim, PartName::gable_door_panel_trim}) {
      EXPECT_FALSE(hasPart(r, p)) << partNameText(p);
    }
    EXPECT_TRUE(hasPart(r, PartName::door_hardware) || hasPart(r, PartName::gable_door_hardware));
  }
  const FramingResult test = buildFraming(records[0]);
  EXPECT_EQ(partPieces(test, PartName::door_siding).size(), 2u);   // double front door
  EXPECT_EQ(partPieces(test, PartName::window_glass).size(), 4u);  // two windows, two sashes
}

}  // namespace
}  // namespace tindrel::engine
