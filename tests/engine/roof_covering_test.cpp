/*
 * Builds whole framing results from shed configurations and checks where the roof covering and
 * corner boards end up, in feet, for a gable roof and for the lean-to's single slope. A
 * configuration is merged from overrides or a template, buildFraming turns it into triangle
 * floats, and partPieces reads one part back as pieces whose edges and sloped ends are compared
 * with worked positions. Pieces are addressed by index, so the order in which the engine emits
 * them is pinned too. Counts are asserted before any indexing, because a failed ASSERT ends the
 * test before it could read past the vector.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/framing.h"
#include "model/catalog.h"
#include "model/config_ops.h"
#include "piece_readback.h"

namespace tindrel::engine {
namespace {

using model::Json;
using model::ShedConfig;
using namespace readback;

// In feet. It hides the kTol of the readback namespace, since a name declared here wins over one
// from a using-directive; without this line the tests would still compile, but against the other
// tolerance.
constexpr double kTol = 2e-5;
// Inches turned into feet: thickness of the fascia, of the roof sheathing and of the corner
// boards, then the width of the corner boards.
constexpr double kFt = 0.75 / 12, kSh = 7.0 / 16 / 12, kTt = 0.75 / 12, kTw = 3.5 / 12;

// Keys left out of the JSON keep their defaults: with only OVERHANG_EAVE given, the soffit cases
// below still get the 0.5 ft rake overhang.
ShedConfig withOverrides(const char* json) {
  return model::mergeConfig(Json::parse(json));
}
ShedConfig leanTo() {
  return model::mergeConfig(model::findTemplate("lean-to")->values);
}

// Default record: eave 8.4583, ridge 10.5417, rd 5.5 in, slopes 5/12, overhangs 1 and 0.5 ft.
constexpr double kEave = 101.5 / 12, kRidge = 126.5 / 12, kSlope = 5.0 / 12;
// The rafters' top line. At the tail, x = -1, it is 8.4583 - 5/12 + 5.5/12 = 8.5; at the ridge,
// 10.5417 + 5.5/12 = 11.
constexpr double kTopWest = 8.5, kTopRidge = 11.0;

class DefaultGableCovering : public ::testing::Test {
 protected:
  const FramingResult r = buildFraming(model::DEFAULTS());
};

TEST_F(DefaultGableCovering, SheathingAndShinglesOverhangTheRafterEnds) {
  const auto sheathing = partPieces(r, PartName::roof_sheathing);
  ASSERT_EQ(sheathing.size(), 2u);
  const Piece& west = sheathing[0];
  // The sheathing covers the fascia as well: 1 ft of overhang plus 0.0625 ft of board gives
  // -1.0625. Its underside extends the rafters' top line that far, 8.5 - 5/12 × 0.0625 =
  // 8.4739583.
  EXPECT_NEAR(west.x0, -1.0625, kTol);
  EXPECT_NEAR(west.x1, 5, kTol);
  EXPECT_NEAR(west.y0, -0.5625, kTol);
  EXPECT_NEAR(west.y1, 16.5625, kTol);
  EXPECT_NEAR(west.atX0.lo, 8.4739583, 1e-5);
  EXPECT_NEAR(west.atX0.hi, 8.4739583 + kSh, 1e-5);
  EXPECT_NEAR(west.atX1.lo, kTopRidge, kTol);
  EXPECT_NEAR(sheathing[1].x1, 11.0625, kTol);
  EXPECT_NEAR(sheathing[1].atX1.lo, kTopWest - kSlope * kFt, kTol);

  const auto shingles = partPieces(r, PartName::shingles);
  ASSERT_EQ(shingles.size(), 2u);
  // Shingles reach 1 in past the overhang, so 0.25 in past the sheathing's edge, and their
  // underside keeps falling along the slope over that inch.
  EXPECT_NEAR(shingles[0].x0, -1.0833333, 1e-5);
  EXPECT_NEAR(shingles[0].y0, -0.5833333, 1e-5);
  EXPECT_NEAR(shingles[0].y1, 16.5833333, 1e-5);
  // On the sheathing's top plane, 3/8 in thick.
  EXPECT_NEAR(shingles[0].atX1.lo, kTopRidge + kSh, kTol);
  EXPECT_NEAR(shingles[0].atX1.hi, kTopRidge + kSh + 0.375 / 12, kTol);
  EXPECT_NEAR(shingles[0].atX0.lo, kTopWest + kSh - kSlope / 12, kTol);
  EXPECT_NEAR(shingles[1].x1, 11.0833333, 1e-5);
}

TEST_F(DefaultGableCovering, FasciaOnTheEavesAndRakes) {
  const auto fascia = partPieces(r, PartName::fascia);
  ASSERT_EQ(fascia.size(), 6u);
  EXPECT_NEAR(fascia[0].x0, -1.0625, kTol);
  EXPECT_NEAR(fascia[0].x1, -1, kTol);
  // The eave board is 7.25 in deep, 8.4791666 - 7.875, and its top sits 0.25 in below the rafters'
  // top line at the tail.
  EXPECT_NEAR(fascia[0].z0, 7.875, kTol);
  EXPECT_NEAR(fascia[0].z1, 8.4791666, 1e-5);
  EXPECT_NEAR(fascia[0].y0, -0.5625, kTol);
  EXPECT_NEAR(fascia[1].x1, 11.0625, kTol);
  // Rake boards flush with the rafters' top line: south pair, then north pair.
  EXPECT_NEAR(fascia[2].y0, -0.5625, kTol);
  EXPECT_NEAR(fascia[2].y1, -0.5, kTol);
  EXPECT_NEAR(fascia[2].atX0.hi, kTopWest, kTol);
  EXPECT_NEAR(fascia[2].atX1.hi, kTopRidge, kTol);
  EXPECT_NEAR(fascia[2].atX1.lo, kTopRidge - 7.25 / 12, kTol);
  EXPECT_NEAR(fascia[3].atX1.hi, kTopWest, kTol);
  EXPECT_NEAR(fascia[4].y0, 16.5, kTol);
  EXPECT_NEAR(fascia[5].y1, 16.5625, kTol);
}

TEST_F(DefaultGableCovering, DripEdgeFollowsTheSheathingEdges) {
  const auto drip = partPieces(r, PartName::drip_edge);
  // Six edges, the two eaves and four half rakes, each with a flange and a leg. At the west eave
  // the leg follows its flange directly, but on the rakes index 6 is already a leg, and 10 and 11
  // are both legs.
  ASSERT_EQ(drip.size(), 12u);
  const double dt = 0.024 / 12, two = 2.0 / 12;
  const double eW = 8.4739583 + kSh, eP = kTopRidge + kSh;
  EXPECT_NEAR(drip[0].x0, -1.0625, kTol);  // west flange lies on the sheathing
  EXPECT_NEAR(drip[0].x1, -1.0625 + two, kTol);
  EXPECT_NEAR(drip[0].atX0.lo, eW, 1e-5);
  // The flange climbs with the roof over its 2 in width, 5/12 × 2 in = 0.83 in, and the metal's
  // thickness comes on top.
  EXPECT_NEAR(drip[0].atX1.hi, eW + kSlope * two + dt, 1e-5);
  EXPECT_NEAR(drip[1].x0, -1.0625 - dt, kTol);  // west leg hangs outside the edge
  EXPECT_NEAR(drip[1].z0, eW - two, 1e-5);
  EXPECT_NEAR(drip[1].z1, eW, 1e-5);
  EXPECT_NEAR(drip[4].y0, -0.5625, kTol);  // south rake flange, west half
  EXPECT_NEAR(drip[4].atX1.lo, eP, kTol);
  EXPECT_NEAR(drip[6].y1, -0.5625, kTol);   // south rake leg
  EXPECT_NEAR(drip[10].y0, 16.5625, kTol);  // north rake leg
  EXPECT_NEAR(drip[11].y1, 16.5625 + dt, kTol);
}

TEST_F(DefaultGableCovering, SoffitsUnderTheEavesAndRakes) {
  const auto soffit = partPieces(r, PartName::soffit);
  ASSERT_EQ(soffit.size(), 6u);
  EXPECT_NEAR(soffit[0].x0, -1, kTol);
  EXPECT_NEAR(soffit[0].x1, 0, kTol);
  // The 0.75 in soffit hangs from the rafters' underside, so its top is 8.4583 - 5/12 = 8.0416666
  // at the tail and reaches the eave height at the wall.
  EXPECT_NEAR(soffit[0].atX0.lo, 7.9791666, 1e-5);
  EXPECT_NEAR(soffit[0].atX0.hi, 8.0416666, 1e-5);
  EXPECT_NEAR(soffit[0].atX1.lo, 8.3958333, 1e-5);
  EXPECT_NEAR(soffit[0].atX1.hi, kEave, kTol);
  EXPECT_NEAR(soffit[0].y1, 16, kTol);
  EXPECT_NEAR(soffit[1].x1, 11, kTol);
  EXPECT_NEAR(soffit[2].y0, -0.5, kTol);  // south rake, west half, up to the ridge
  EXPECT_NEAR(soffit[2].y1, 0, kTol);
  EXPECT_NEAR(soffit[2].atX1.hi, kRidge, kTol);
  EXPECT_NEAR(soffit[4].y0, 16, kTol);
  EXPECT_NEAR(soffit[5].y1, 16.5, kTol);
}

TEST(GableCovering, SoffitsNeedAnOverhangAboveTheThreshold) {
  struct Case {
    const char* overrides;
    std::size_t soffits;
  };
  // Eaves and rakes are judged separately: the eaves bring two soffits, the rakes four. An
  // overhang of 0.05 ft still counts as none, while 0.25 ft gets its soffits.
  for (const Case& c :
       {Case{R"({"OVERHANG_EAVE": 0, "OVERHANG_RAKE": 0})", 0},
        Case{R"({"OVERHANG_EAVE": 0.05, "OVERHANG_RAKE": 0.05})", 0},
        Case{R"({"OVERHANG_EAVE": 0.05})", 4}, Case{R"({"OVERHANG_EAVE": 0.25})", 6},
        Case{R"({"OVERHANG_EAVE": 0.25, "OVERHANG_RAKE": 0})", 2}}) {
    const FramingResult r = buildFraming(withOverrides(c.overrides));
    EXPECT_EQ(partPieces(r, PartName::soffit).size(), c.soffits) << c.overrides;
    if (c.soffits == 0) {
      EXPECT_FALSE(r.envelope.contains(PartName::soffit)) << c.overrides;
    }
  }
}

TEST(GableCovering, WithoutOverhangsTheSheathingStillCoversTheFasciaAndGableWalls) {
  const FramingResult r =
      buildFraming(withOverrides(R"({"OVERHANG_EAVE": 0, "OVERHANG_RAKE": 0})"));
  const auto sheathing = partPieces(r, PartName::roof_sheathing);
  ASSERT_EQ(sheathing.size(), 2u);
  EXPECT_NEAR(sheathing[0].x0, -kFt, kTol);
  EXPECT_NEAR(sheathing[0].y0, -kFt, kTol);
  EXPECT_NEAR(sheathing[0].y1, 16 + kFt, kTol);
  EXPECT_NEAR(sheathing[1].x1, 10 + kFt, kTol);
  const auto fascia = partPieces(r, PartName::fascia);
  ASSERT_EQ(fascia.size(), 6u);
  EXPECT_NEAR(fascia[0].x0, -kFt, kTol);
  EXPECT_NEAR(fascia[0].x1, 0, kTol);
  EXPECT_NEAR(fascia[2].y0, -kFt, kTol);
  const auto drip = partPieces(r, PartName::drip_edge);
  ASSERT_EQ(drip.size(), 12u);
  EXPECT_NEAR(drip[1].x1, -kFt, kTol);
}

TEST(CornerBoards, GableEndBoardsFollowTheRoofSlopes) {
  const FramingResult r = buildFraming(model::DEFAULTS());
  const auto trim = partPieces(r, PartName::trim);
  ASSERT_EQ(trim.size(), 8u);
  // The boards start where the siding does, 4 in below the floor at 11.5 in.
  const double sidBot = 11.5 / 12 - 4.0 / 12;
  // West and east faces, to the eave.
  EXPECT_NEAR(trim[0].x0, -kTt, kTol);
  EXPECT_NEAR(trim[0].x1, 0, kTol);
  EXPECT_NEAR(trim[0].y1, kTw, kTol);
  EXPECT_NEAR(trim[0].z0, sidBot, kTol);
  EXPECT_NEAR(trim[0].z1, kEave, kTol);
  EXPECT_NEAR(trim[3].y0, 16 - kTw, kTol);
  EXPECT_NEAR(trim[3].x1, 10 + kTt, kTol);
  // South face, lapping the side boards, tops on the gable slope.
  EXPECT_NEAR(trim[4].x0, -kTt, kTol);
  EXPECT_NEAR(trim[4].x1, kTw, kTol);
  EXPECT_NEAR(trim[4].y0, -kTt, kTol);
  // The board's outer edge lies 0.75 in outside the wall, where the slope line is already below
  // the eave: 8.4583 - 5/12 × 0.0625 = 8.4323. Its inner edge, 3.5 in inside, is at 8.5799.
  EXPECT_NEAR(trim[4].atX0.hi, kEave - kSlope * kTt, kTol);
  EXPECT_NEAR(trim[4].atX1.hi, kEave + kSlope * kTw, kTol);
  EXPECT_NEAR(trim[5].atX0.hi, kEave + kSlope * kTw, kTol);
  EXPECT_NEAR(trim[5].x1, 10 + kTt, kTol);
  EXPECT_NEAR(trim[6].y0, 16, kTol);
  EXPECT_NEAR(trim[7].y1, 16 + kTt, kTol);
}

TEST(CornerBoards, NoTrimKeyWhenTrimIsOff) {
  // Taken by value because the elements of an initializer list are const and the loop changes its
  // record.
  for (ShedConfig rec : {model::DEFAULTS(), leanTo()}) {
    rec["TRIM"] = false;
    const FramingResult r = buildFraming(rec);
    EXPECT_FALSE(r.envelope.contains(PartName::trim)) << rec["ROOF_TYPE"];
    // Shows that the envelope was built at all, so the missing trim key means something.
    EXPECT_TRUE(r.envelope.contains(PartName::roof_sheathing));
  }
}

TEST(ShedCovering, LeanToSheathingFasciaAndDripEdge) {
  const FramingResult r = buildFraming(leanTo());
  // Rafter top at the low and high ends: 7.8125 - 0.5/3 + 5.5/12 = 8.1041666 and 10.4791666 +
  // 0.5/3 + 5.5/12 = 11.1041666. The sheathing runs 0.0625 ft further at both ends, which moves
  // its underside by 0.0208333.
  constexpr double tL = 8.1041666, tH = 11.1041666, rd = 5.5 / 12, s = 1.0 / 3;
  const auto sheathing = partPieces(r, PartName::roof_sheathing);
  ASSERT_EQ(sheathing.size(), 1u);
  EXPECT_NEAR(sheathing[0].x0, -0.5625, kTol);
  EXPECT_NEAR(sheathing[0].x1, 6.5625, kTol);
  EXPECT_NEAR(sheathing[0].y0, -0.5625, kTol);
  EXPECT_NEAR(sheathing[0].y1, 8.5625, kTol);
  EXPECT_NEAR(sheathing[0].atY0.lo, 8.0833333, 1e-5);
  EXPECT_NEAR(sheathing[0].atY1.lo, 11.125, 1e-5);
  const auto shingles = partPieces(r, PartName::shingles);
  ASSERT_EQ(shingles.size(), 1u);
  EXPECT_NEAR(shingles[0].y0, -0.5625, kTol);  // no reach beyond the sheathing
  EXPECT_NEAR(shingles[0].atY1.lo, 11.125 + kSh, 1e-5);

  const auto fascia = partPieces(r, PartName::fascia);
  ASSERT_EQ(fascia.size(), 4u);
  EXPECT_NEAR(fascia[0].z0, 7.6458333, 1e-5);  // south, as deep as the rafters
  EXPECT_NEAR(fascia[0].z1, tL, 1e-5);
  // Unlike the gable's eave boards, this one stops at the overhang, and the west rake board takes
  // the 0.0625 ft outside it.
  EXPECT_NEAR(fascia[0].x0, -0.5, kTol);
  EXPECT_NEAR(fascia[0].y0, -0.5625, kTol);
  EXPECT_NEAR(fascia[1].z0, tH - rd, 1e-5);
  EXPECT_NEAR(fascia[1].y1, 8.5625, kTol);
  EXPECT_NEAR(fascia[2].x0, -0.5625, kTol);  // west rake
  EXPECT_NEAR(fascia[2].atY0.hi, tL, 1e-5);
  EXPECT_NEAR(fascia[3].atY1.hi, tH, 1e-5);

  const auto drip = partPieces(r, PartName::drip_edge);
  ASSERT_EQ(drip.size(), 8u);
  const double eL = 8.0833333 + kSh, two = 2.0 / 12, dt = 0.024 / 12;
  EXPECT_NEAR(drip[0].atY0.lo, eL, 1e-5);
  EXPECT_NEAR(drip[0].atY1.lo, eL + s * two, 1e-5);
  EXPECT_NEAR(drip[1].y0, -0.5625 - dt, kTol);
  EXPECT_NEAR(drip[3].y1, 8.5625 + dt, kTol);
  EXPECT_NEAR(drip[7].x1, 6.5625 + dt, kTol);
  EXPECT_FALSE(r.envelope.contains(PartName::soffit));
}

TEST(ShedCovering, NorthCornersAreBoardedUpToTheHighSide) {
  const FramingResult r = buildFraming(leanTo());
  // The high side is the eave plus the 8 ft depth at a slope of 1/3, about 10.4792; the siding
  // starts 4 in below the floor, which is 7 ft under the eave.
  const double eave = 7.8125, hi = eave + 8.0 / 3, sidBot = 7.8125 - 7 - 4.0 / 12;
  const auto trim = partPieces(r, PartName::trim);
  // Four boards above the eave first, then the eight corner boards of the walls.
  ASSERT_EQ(trim.size(), 12u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(trim[i].z0, eave, kTol) << i;
    EXPECT_NEAR(trim[i].z1, hi, kTol) << i;
    EXPECT_GE(trim[i].y1, 8 - kTol) << i;
  }
  EXPECT_NEAR(trim[0].x0, -kTt, kTol);
  EXPECT_NEAR(trim[0].y0, 8, kTol);
  EXPECT_NEAR(trim[1].y0, 8 - kTw, kTol);
  EXPECT_NEAR(trim[3].x1, 6 + kTt, kTol);
  for (int i = 4; i < 12; ++i) {
    EXPECT_NEAR(trim[i].z0, sidBot, kTol) << i;
    EXPECT_NEAR(trim[i].z1, eave, kTol) << i;  // square tops at the eave, south included
  }
  // With the four upper boards in front, the wall boards sit four places later than on the gable:
  // the first south board is 8 here and 4 there.
  EXPECT_NEAR(trim[8].y0, -kTt, kTol);
  EXPECT_NEAR(trim[8].y1, 0, kTol);
}

}  // namespace
}  // namespace tindrel::engine
