#include <gtest/gtest.h>

#include <string>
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
using readback::Range;

// The default record: 10 x 16 ft, floor 11.5 in, T1-11, one 36 x 72 in door centred on
// "south". Door leaf heights: bottom 0.25 in above the floor, top 0.25 in under the opening.
constexpr double kFloor = 11.5 / 12;
constexpr double kZb = 0.9791667, kZt = 6.9375, kMid = 3.9583333;
constexpr double kIn = 1.0 / 12;  // one inch in feet

FramingResult buildOver(const Json& overrides) {
  return buildFraming(model::mergeConfig(overrides));
}

// An expected box: along the wall, across it and in height.
struct Box {
  double a0, a1, c0, c1, z0, z1;
};

void expectBox(const Piece& p, Wall wall, const Box& b) {
  EXPECT_NEAR(p.along(wall).lo, b.a0, kTol);
  EXPECT_NEAR(p.along(wall).hi, b.a1, kTol);
  EXPECT_NEAR(p.across(wall).lo, b.c0, kTol);
  EXPECT_NEAR(p.across(wall).hi, b.c1, kTol);
  EXPECT_NEAR(p.z0, b.z0, kTol);
  EXPECT_NEAR(p.z1, b.z1, kTol);
}

void expectRange(Range r, double lo, double hi) {
  EXPECT_NEAR(r.lo, lo, kTol);
  EXPECT_NEAR(r.hi, hi, kTol);
}

TEST(DoorLeaves, DefaultDoorIsOneLeafHingedOnItsLowSide) {
  const FramingResult r = buildFraming(model::DEFAULTS());
  const Wall S = Wall::south;
  const double a = 3.5208333, b = 6.4791667;
  const double siding0 = 0, siding1 = 0.0625, frame1 = 0.0625 + 3.5 * kIn;
  const double hw0 = -0.0729167, hw1 = -0.0625;

  const auto siding = partPieces(r, PartName::door_siding);
  ASSERT_EQ(siding.size(), 1u);
  expectBox(siding[0], S, {a, b, siding0, siding1, kZb, kZt});

  // Top, bottom, then middle rail; the middle one fits between the stiles.
  const auto rails = partPieces(r, PartName::door_rails);
  ASSERT_EQ(rails.size(), 3u);
  expectBox(rails[0], S, {a, b, siding1, frame1, kZt - 1.5 * kIn, kZt});
  expectBox(rails[1], S, {a, b, siding1, frame1, kZb, kZb + 1.5 * kIn});
  expectBox(rails[2], S,
            {a + 1.5 * kIn, b - 1.5 * kIn, siding1, frame1, kMid - 0.75 * kIn, kMid + 0.75 * kIn});

  const auto stiles = partPieces(r, PartName::door_stiles);
  ASSERT_EQ(stiles.size(), 2u);
  expectBox(stiles[0], S, {a, a + 1.5 * kIn, siding1, frame1, kZb + 1.5 * kIn, kZt - 1.5 * kIn});
  expectBox(stiles[1], S, {b - 1.5 * kIn, b, siding1, frame1, kZb + 1.5 * kIn, kZt - 1.5 * kIn});

  // Braces rise from the hinge (low) side toward the latch side.
  const auto lower = partPieces(r, PartName::door_brace_lower);
  ASSERT_EQ(lower.size(), 1u);
  expectRange(lower[0].along(S), a + 1.5 * kIn, b - 1.5 * kIn);
  expectRange(lower[0].zAtLowEnd(S), kZb + 1.5 * kIn, kZb + 3 * kIn);
  expectRange(lower[0].zAtHighEnd(S), kMid - 2.25 * kIn, kMid - 0.75 * kIn);
  const auto upper = partPieces(r, PartName::door_brace_upper);
  ASSERT_EQ(upper.size(), 1u);
  expectRange(upper[0].zAtLowEnd(S), kMid + 0.75 * kIn, kMid + 2.25 * kIn);
  expectRange(upper[0].zAtHighEnd(S), kZt - 3 * kIn, kZt - 1.5 * kIn);

  // Knuckle and strap at each of 3 heights, then the handle at the latch edge.
  const auto hardware = partPieces(r, PartName::door_hardware);
  ASSERT_EQ(hardware.size(), 7u);
  const double hinges[] = {1.3125, kMid, 6.4791667};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double h = hinges[i];
    expectBox(hardware[2 * i], S, {3.4791667, 3.5625, hw0, hw1, h, h + 1.5 * kIn});
    expectBox(hardware[2 * i + 1], S, {a, 4.0208333, hw0, hw1, h, h + 1.5 * kIn});
  }
  expectBox(hardware[6], S, {6.3541667, 6.6041667, hw0, hw1, 3.7916667, 4.125});
}

TEST(DoorLeaves, SwingRightHingesOnTheHighSideAndMirrorsStrapsAndBraces) {
  const FramingResult r =
      buildOver({{"DOORS", Json::array({{{"wall", "south"}, {"swing", "right"}}})}});
  const Wall S = Wall::south;
  const double a = 3.5208333, b = 6.4791667;
  const auto hardware = partPieces(r, PartName::door_hardware);
  ASSERT_EQ(hardware.size(), 7u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    expectRange(hardware[2 * i].along(S), b - 0.5 * kIn, b + 0.5 * kIn);
    // The strap reaches toward the low side and is passed hinge edge first.
    expectRange(hardware[2 * i + 1].along(S), b - 6 * kIn, b);
    EXPECT_NEAR(hardware[2 * i + 1].first[0], b, kTol);
  }
  expectRange(hardware[6].along(S), a - 1.5 * kIn, a + 1.5 * kIn);

  const auto lower = partPieces(r, PartName::door_brace_lower);
  ASSERT_EQ(lower.size(), 1u);
  expectRange(lower[0].zAtLowEnd(S), kMid - 2.25 * kIn, kMid - 0.75 * kIn);
  expectRange(lower[0].zAtHighEnd(S), kZb + 1.5 * kIn, kZb + 3 * kIn);
  const auto upper = partPieces(r, PartName::door_brace_upper);
  ASSERT_EQ(upper.size(), 1u);
  expectRange(upper[0].zAtLowEnd(S), kZt - 3 * kIn, kZt - 1.5 * kIn);
  expectRange(upper[0].zAtHighEnd(S), kMid + 0.75 * kIn, kMid + 2.25 * kIn);
}

TEST(DoorLeaves, DoubleDoorHangsTwoLeavesOnTheirOuterEdgesWhateverTheSwing) {
  for (const char* swing : {"", "left", "right"}) {
    SCOPED_TRACE(swing);
    const FramingResult r = buildOver(
        {{"DOORS",
          Json::array(
              {{{"wall", "south"}, {"type", "double"}, {"width", 60}, {"swing", swing}}})}});
    const Wall S = Wall::south;
    // A 60 in opening from x 2.5 ft: leaves 29.5 in wide, 0.5 in apart.
    const double a0 = 2.5 + 0.25 * kIn, b0 = a0 + 29.5 * kIn;
    const double a1 = b0 + 0.5 * kIn, b1 = a1 + 29.5 * kIn;
    const auto siding = partPieces(r, PartName::door_siding);
    ASSERT_EQ(siding.size(), 2u);
    expectRange(siding[0].along(S), a0, b0);
    expectRange(siding[1].along(S), a1, b1);
    EXPECT_EQ(partPieces(r, PartName::door_rails).size(), 6u);
    EXPECT_EQ(partPieces(r, PartName::door_stiles).size(), 4u);

    const auto hardware = partPieces(r, PartName::door_hardware);
    ASSERT_EQ(hardware.size(), 14u);
    // Leaf 0: knuckle on its low edge, handle at the middle; leaf 1 the mirror image.
    expectRange(hardware[0].along(S), a0 - 0.5 * kIn, a0 + 0.5 * kIn);
    expectRange(hardware[1].along(S), a0, a0 + 6 * kIn);
    expectRange(hardware[6].along(S), b0 - 1.5 * kIn, b0 + 1.5 * kIn);
    expectRange(hardware[7].along(S), b1 - 0.5 * kIn, b1 + 0.5 * kIn);
    expectRange(hardware[8].along(S), b1 - 6 * kIn, b1);
    expectRange(hardware[13].along(S), a1 - 1.5 * kIn, a1 + 1.5 * kIn);

    const auto braces = partPieces(r, PartName::door_brace_lower);
    ASSERT_EQ(braces.size(), 2u);
    EXPECT_LT(braces[0].zAtLowEnd(S).lo, braces[0].zAtHighEnd(S).lo);
    EXPECT_GT(braces[1].zAtLowEnd(S).lo, braces[1].zAtHighEnd(S).lo);
  }
}

TEST(DoorsAndWindows, PiecesLieInTheirPlanesOnEveryWall) {
  // Door siding in the wall's siding, the leaf's frame behind it, hardware outside the trim,
  // and the window frame through the whole wall (4.25 in with T1-11).
  struct Case {
    Wall wall;
    double doorA, doorB;  // leaf along the wall
    Range siding, frame, hardware, windowFrame;
  };
  const float W = 10, D = 16, wallT = 4.25 / 12;
  const float sid = 0.0625f, fr = 0.0625f + 3.5f / 12, hw = 0.0625f + 0.125f / 12;
  const Case cases[] = {
      {Wall::south, 3.5208333, 6.4791667, {0, sid}, {sid, fr}, {-hw, -sid}, {0, wallT}},
      {Wall::north,
       3.5208333,
       6.4791667,
       {D - sid, D},
       {D - fr, D - sid},
       {D + sid, D + hw},
       {D - wallT, D}},
      {Wall::west, 6.5208333, 9.4791667, {0, sid}, {sid, fr}, {-hw, -sid}, {0, wallT}},
      {Wall::east,
       6.5208333,
       9.4791667,
       {W - sid, W},
       {W - fr, W - sid},
       {W + sid, W + hw},
       {W - wallT, W}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(wallName(c.wall));
    const Json entry = {{"wall", wallName(c.wall)}};
    const FramingResult r =
        buildOver({{"DOORS", Json::array({entry})}, {"WINDOWS", Json::array({entry})}});
    const auto siding = partPieces(r, PartName::door_siding);
    ASSERT_EQ(siding.size(), 1u);
    expectRange(siding[0].along(c.wall), c.doorA, c.doorB);
    expectRange(siding[0].across(c.wall), c.siding.lo, c.siding.hi);
    for (const Piece& p : partPieces(r, PartName::door_rails)) {
      expectRange(p.across(c.wall), c.frame.lo, c.frame.hi);
    }
    for (const Piece& p : partPieces(r, PartName::door_hardware)) {
      expectRange(p.across(c.wall), c.hardware.lo, c.hardware.hi);
    }
    const auto windowFrame = partPieces(r, PartName::window_frame);
    ASSERT_EQ(windowFrame.size(), 12u);  // frame, then two sashes of 4 members
    for (int i = 0; i < 4; ++i) {
      expectRange(windowFrame[i].across(c.wall), c.windowFrame.lo, c.windowFrame.hi);
    }
    // Ranges are passed low to high on every wall, so each box starts at its low corner.
    for (const Piece* p : {&siding[0], &windowFrame[0], &windowFrame[4]}) {
      EXPECT_EQ(p->first[0], p->x0);
      EXPECT_EQ(p->first[1], p->y0);
      EXPECT_EQ(p->first[2], p->z0);
    }
  }
}

// A 24 x 24 in window centred on the 16 ft "east" wall, sill 48 in: s 7, e 9 ft, z from
// 4.9583… to 6.9583… ft. Its sash opening is 1.5 in inside that all round.
constexpr double kWinS = 7, kWinE = 9, kWinBot = kFloor + 4, kWinTop = kWinBot + 2;
constexpr double kSashA0 = kWinS + 1.5 / 12, kSashA1 = kWinE - 1.5 / 12;
constexpr double kSashZ0 = kWinBot + 1.5 / 12, kSashZ1 = kWinTop - 1.5 / 12;
constexpr double kSashMid = (kSashZ0 + kSashZ1) / 2;

Json eastWindow(const Json& fields) {
  Json w = {{"wall", "east"}, {"width", 24}, {"height", 24}};
  w.update(fields);
  return {{"DOORS", Json::array()}, {"WINDOWS", Json::array({w})}};
}

// The x range of depths d0..d1 inches inside the east wall's outer face (x 10).
Range eastDepth(double d0, double d1) {
  return {static_cast<float>(10 - d1 / 12), static_cast<float>(10 - d0 / 12)};
}

TEST(Windows, OperableWindowHasTwoSlidingSashesEachWithTheWholeGrid) {
  const FramingResult r = buildOver(eastWindow({{"grid_rows", 2}, {"grid_cols", 3}}));
  const Wall E = Wall::east;
  // Frame (4), then per sash: 4 members, 1 horizontal and 2 vertical muntins.
  const auto frame = partPieces(r, PartName::window_frame);
  ASSERT_EQ(frame.size(), 18u);
  const Range wall = eastDepth(0, 4.25);
  expectBox(frame[0], E, {kWinS, kWinE, wall.lo, wall.hi, kWinBot, kWinBot + 1.5 / 12});
  expectBox(frame[3], E,
            {kWinE - 1.5 / 12, kWinE, wall.lo, wall.hi, kWinBot + 1.5 / 12, kWinTop - 1.5 / 12});

  // Upper sash outside, lower sash inside, overlapping 0.5 in each side of mid-height.
  const Range outer = eastDepth(0.25, 1.5), inner = eastDepth(1.625, 2.875);
  expectBox(
      frame[4], E,
      {kSashA0, kSashA1, outer.lo, outer.hi, kSashMid - 0.5 / 12, kSashMid - 0.5 / 12 + 1.5 / 12});
  expectBox(frame[11], E, {kSashA0, kSashA1, inner.lo, inner.hi, kSashZ0, kSashZ0 + 1.5 / 12});
  EXPECT_NEAR(frame[12].z1, kSashMid + 0.5 / 12, kTol);

  // Upper sash's inner area: along 7.25 … 8.75, z 6.0416… … 6.7083…; muntins 0.75 in square
  // centred in the sash's depth.
  const double f0 = 7.25, m0 = kSashMid - 0.5 / 12 + 1.5 / 12, m1 = kSashZ1 - 1.5 / 12;
  const double rowLine = m0 + (m1 - m0) / 2, half = 0.375 / 12;
  const Range core = eastDepth(0.5, 1.25);
  expectBox(frame[8], E, {f0, 8.75, core.lo, core.hi, rowLine - half, rowLine + half});
  expectBox(frame[9], E, {7.75 - half, 7.75 + half, core.lo, core.hi, m0, m1});
  expectBox(frame[10], E, {8.25 - half, 8.25 + half, core.lo, core.hi, m0, m1});

  // Panes row by row from the bottom, low side first, pulled back from the muntins only.
  const auto glass = partPieces(r, PartName::window_glass);
  ASSERT_EQ(glass.size(), 12u);
  const double rows[2][2] = {{m0, rowLine - half}, {rowLine + half, m1}};
  const double cols[3][2] = {{f0, 7.75 - half}, {7.75 + half, 8.25 - half}, {8.25 + half, 8.75}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& row = rows[i / 3];
    const auto& col = cols[i % 3];
    expectBox(glass[i], E, {col[0], col[1], core.lo, core.hi, row[0], row[1]});
  }
  const Range innerCore = eastDepth(1.875, 2.625);
  expectRange(glass[6].across(E), innerCore.lo, innerCore.hi);
  EXPECT_NEAR(glass[6].z0, kSashZ0 + 1.5 / 12, kTol);
}

TEST(Windows, FixedWindowHasOneSashAcrossTheWholeOpening) {
  const FramingResult r = buildOver(eastWindow({{"operable", false}}));
  const Wall E = Wall::east;
  const auto frame = partPieces(r, PartName::window_frame);
  ASSERT_EQ(frame.size(), 8u);
  const Range sash = eastDepth(0.9375, 2.1875);
  expectBox(frame[4], E, {kSashA0, kSashA1, sash.lo, sash.hi, kSashZ0, kSashZ0 + 1.5 / 12});
  expectBox(frame[5], E, {kSashA0, kSashA1, sash.lo, sash.hi, kSashZ1 - 1.5 / 12, kSashZ1});
  // No grid: one pane filling the sash's inner area.
  const auto glass = partPieces(r, PartName::window_glass);
  ASSERT_EQ(glass.size(), 1u);
  const Range core = eastDepth(1.1875, 1.9375);
  expectBox(glass[0], E, {7.25, 8.75, core.lo, core.hi, kSashZ0 + 1.5 / 12, kSashZ1 - 1.5 / 12});
}

TEST(Windows, GridCountsAreWholeAndAtLeastOne) {
  // A hand-written record may hold a fractional or negative count; 2.7 x -3 reads as 2 x 1.
  struct Case {
    double rows, cols;
    std::size_t framePieces, panes;
  };
  for (const Case c : {Case{1, 1, 12, 2}, Case{2.7, -3, 14, 4}, Case{1, 4, 18, 8}}) {
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
    const FramingResult r = buildOver(eastWindow({{"grid_rows", c.rows}, {"grid_cols", c.cols}}));
    EXPECT_EQ(partPieces(r, PartName::window_frame).size(), c.framePieces);
    const auto glass = partPieces(r, PartName::window_glass);
    ASSERT_EQ(glass.size(), c.panes);
    // The panes of each sash tile its inner area from bottom to top.
    EXPECT_NEAR(glass[c.panes / 2 - 1].z1, kSashZ1 - 1.5 / 12, kTol);
  }
}

TEST(DoorsAndWindows, GableFlaggedOpeningsFillOnlyTheGablePartNames) {
  // A raised door in the south gable and a flagged window low on the east wall: the flag,
  // not the height, picks the names.
  const FramingResult r =
      buildOver({{"DOORS", Json::array({{{"wall", "south"}, {"gable", true}}})},
                 {"WINDOWS", Json::array({{{"wall", "east"}, {"gable", true}}})}});
  const PartName gableParts[] = {
      PartName::gable_door_rails,       PartName::gable_door_stiles,
      PartName::gable_door_brace_lower, PartName::gable_door_brace_upper,
      PartName::gable_door_siding,      PartName::gable_door_hardware,
      PartName::gable_door_panel_trim,  PartName::gable_window_frame,
      PartName::gable_window_glass,     PartName::gable_opening_trim,
  };
  for (const PartName p : gableParts) EXPECT_TRUE(hasPart(r, p)) << partNameText(p);
  const PartName ordinaryParts[] = {
      PartName::door_rails,       PartName::door_stiles,  PartName::door_brace_lower,
      PartName::door_brace_upper, PartName::door_siding,  PartName::door_hardware,
      PartName::door_panel_trim,  PartName::window_frame, PartName::window_glass,
      PartName::opening_trim,
  };
  for (const PartName p : ordinaryParts) EXPECT_FALSE(hasPart(r, p)) << partNameText(p);

  // The gable door's leaf stands on its raised bottom: floor + 8 ft without a sill height.
  const auto leaf = partPieces(r, PartName::gable_door_siding);
  ASSERT_EQ(leaf.size(), 1u);
  EXPECT_NEAR(leaf[0].z0, kFloor + 8 + 0.25 / 12, kTol);
  EXPECT_NEAR(leaf[0].z1, kFloor + 8 + 6 - 0.25 / 12, kTol);
}

}  // namespace
}  // namespace tindrel::engine
