/*
 * Checks the lean-to's framing: rafters that climb from the south wall to the north, a north wall
 * raised to meet them, side walls raked to the slope, and metal ties at both bearings. The fixture
 * builds one result per test, and each test picks its pieces by part name, often narrowed by a
 * predicate on height or position, because added studs, plates and siding share a part with those
 * of the ordinary walls. The last two tests change the template's record first, to try another
 * siding and a north window.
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

constexpr double kTol = 2e-5;

// The "lean-to" template: WIDTH 6, DEPTH 8, WALL_HEIGHT 7, shed roof, pitch 4, overhangs 0.5 ft,
// "T1-11" siding.
ShedConfig leanTo() {
  return model::mergeConfig(model::findTemplate("lean-to")->values);
}

// Feet. The high side is the eave plus 8 ft of depth at a slope of 1/3, about 10.4792; kDrop is
// the height the roof line loses or gains over the 0.5 ft overhang.
constexpr double kEave = 7.8125, kHi = kEave + 8.0 / 3, kRd = 5.5 / 12;
constexpr double kSlope = 1.0 / 3, kDrop = kSlope * 0.5;
// Siding thickness, siding plus a 3.5 in stud, and one 1.5 in plate.
constexpr double kSkinT = 0.0625, kWallT = 4.25 / 12, kPlate = 0.125;

class LeanTo : public ::testing::Test {
 protected:
  const FramingResult r = buildFraming(leanTo());
};

TEST_F(LeanTo, LevelsOfTheShedRoof) {
  EXPECT_DOUBLE_EQ(r.zEave, kEave);
  // zRidge is the gable ridge height whatever the roof type, not the shed's high side.
  EXPECT_NEAR(r.zRidge, kEave + 4.0 / 12 * 3, 1e-12);
}

TEST_F(LeanTo, RaftersRunSouthToNorthOnTheRoofLine) {
  const auto rafters = partPieces(r, PartName::rafters);
  ASSERT_EQ(rafters.size(), 5u);
  // The layout starts at the framing's west face and steps 16 in, so the fifth and last rafter
  // stands at 0.0625 + 4 × 1.3333 = 5.3958.
  double x = kSkinT;
  for (const Piece& p : rafters) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(p.x0, x, kTol);
    EXPECT_NEAR(p.x1, x + 0.125, kTol);
    EXPECT_NEAR(p.y0, -0.5, kTol);
    EXPECT_NEAR(p.y1, 8.5, kTol);
    // The underside passes through the eave height at y = 0 and the high side at y = 8, so the
    // overhanging ends lie kDrop below and above: 7.6458 and 10.6458.
    EXPECT_NEAR(p.atY0.lo, kEave - kDrop, kTol);
    EXPECT_NEAR(p.atY0.hi, kEave - kDrop + kRd, kTol);
    EXPECT_NEAR(p.atY1.lo, kHi + kDrop, kTol);
    EXPECT_NEAR(p.atY1.hi, kHi + kDrop + kRd, kTol);
    x += 16.0 / 12;
  }
  EXPECT_NEAR(kHi, 10.4791666, 1e-6);
}

TEST_F(LeanTo, NorthWallRisesToTheHighSide) {
  // Extension studs start under the wall's lower top plate and pass through both plates.
  const auto studs = partPiecesWhere(
      r, PartName::studs, [](const Piece& p) { return p.z0 < kEave && p.z1 > kEave + 0.01; });
  // Between the side walls at the same 16 in step. A fifth stud would start at 5.6875, past the
  // inner limit of 6 - 0.3542 = 5.6458.
  const double studX[] = {kWallT, 1.6875, 3.0208333, 4.3541666};
  ASSERT_EQ(studs.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(studs[i].x0, studX[i], 1e-5);
    EXPECT_NEAR(studs[i].y0, 8 - kSkinT - 3.5 / 12, kTol);
    EXPECT_NEAR(studs[i].y1, 8 - kSkinT, kTol);
    // Starting two plates below the eave and stopping two below the high side leaves room for the
    // new double top plate.
    EXPECT_NEAR(studs[i].z0, kEave - 2 * kPlate, kTol);
    EXPECT_NEAR(studs[i].z1, kHi - 2 * kPlate, kTol);
  }
  const auto plates =
      partPiecesWhere(r, PartName::plates, [](const Piece& p) { return p.z0 > kEave; });
  ASSERT_EQ(plates.size(), 2u);
  EXPECT_NEAR(plates[0].z0, kHi - 2 * kPlate, kTol);
  EXPECT_NEAR(plates[1].z1, kHi, kTol);
  EXPECT_NEAR(plates[1].x0, kWallT, kTol);
  EXPECT_NEAR(plates[1].x1, 6 - kWallT, kTol);

  // The y test drops the raked side siding, which also rises above the eave but begins near the
  // south end.
  const auto upperSiding = partPiecesWhere(
      r, PartName::siding, [](const Piece& p) { return p.y0 > 7 && p.z1 > kEave + 0.01; });
  ASSERT_EQ(upperSiding.size(), 1u);
  EXPECT_NEAR(upperSiding[0].z0, kEave, kTol);
  EXPECT_NEAR(upperSiding[0].z1, kHi, kTol);
  EXPECT_NEAR(upperSiding[0].y0, 8 - 0.0625, kTol);
  EXPECT_NEAR(upperSiding[0].x1, 6, kTol);
}

TEST_F(LeanTo, SideWallsAreRakedUpToTheRoofLine) {
  // Starting right at the eave sets these apart from the wall studs and the north extension studs,
  // which both start lower.
  const auto rakeStuds = partPiecesWhere(r, PartName::studs, [](const Piece& p) {
    return p.z0 >= kEave - kTol && p.z0 <= kEave + kTol;
  });
  ASSERT_EQ(rakeStuds.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const Piece& s = rakeStuds[i];
    // Six studs on the west wall come first, then six on the east, so k is the place within one
    // wall.
    const int k = i % 6;
    const double y = kWallT + k * 16.0 / 12;
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.x0, i < 6 ? kSkinT : 6 - kWallT, kTol);
    EXPECT_NEAR(s.y0, y, 1e-5);
    // For the first stud, 7.8125 + (0.3542 + 0.0625) / 3 = 7.9513888.
    EXPECT_NEAR(s.z1, kEave + kSlope * (y + 0.0625), 1e-5);  // square top at the centre line
  }
  EXPECT_NEAR(rakeStuds[0].z1, 7.9513888, 1e-5);
  EXPECT_NEAR(rakeStuds[5].z1, 10.1736111, 1e-5);

  // Length along y excludes the north wall's upper siding, which is only as deep as the panel is
  // thick.
  const auto sideSiding = partPiecesWhere(
      r, PartName::siding, [](const Piece& p) { return p.z0 >= kEave - kTol && p.y1 - p.y0 > 7; });
  ASSERT_EQ(sideSiding.size(), 2u);
  EXPECT_NEAR(sideSiding[0].x0, 0, kTol);
  EXPECT_NEAR(sideSiding[0].x1, 0.0625, kTol);
  EXPECT_NEAR(sideSiding[1].x1, 6, kTol);
  EXPECT_NEAR(sideSiding[0].atY0.hi, kEave + kSlope * 0.0625, kTol);
  EXPECT_NEAR(sideSiding[0].atY1.hi, kEave + kSlope * (8 - 0.0625), kTol);
}

TEST_F(LeanTo, EachRafterIsTiedAtBothWalls) {
  const auto& ties = partFloats(r, PartName::hurricane_ties);
  // One rafter's floats hold three boxes for the south tie, three for the north, then eight
  // triangles for each tongue in the same order. The offsets below depend on this layout.
  const std::size_t perRafter = 6 * kBoxFloats + 16 * kTriFloats;
  ASSERT_EQ(ties.size(), 5 * perRafter);
  const double t = 0.047 / 12, w = 1.859 / 12;
  const Piece southStrip = pieceAt(ties, 0, kBoxFloats);
  // The strip reaches 1.859 in past both sides of the 1.5 in rafter.
  EXPECT_NEAR(southStrip.x0, kSkinT - w, kTol);
  EXPECT_NEAR(southStrip.x1, kSkinT + 0.125 + w, kTol);
  EXPECT_NEAR(southStrip.y0, kSkinT - t, kTol);
  EXPECT_NEAR(southStrip.z1, kEave, kTol);
  const Piece northStrip = pieceAt(ties, 3 * kBoxFloats, kBoxFloats);
  EXPECT_NEAR(northStrip.y0, 8 - kSkinT, kTol);
  EXPECT_NEAR(northStrip.z1, kHi, kTol);
  const Piece northFlange = pieceAt(ties, 4 * kBoxFloats, kBoxFloats);
  EXPECT_NEAR(northFlange.y1, 8 - kSkinT - 0.0938 / 12, kTol);
  EXPECT_NEAR(northFlange.z1, kHi + 2.75 / 12, kTol);
  const Piece southTongue = pieceAt(ties, 6 * kBoxFloats, 8 * kTriFloats);
  EXPECT_NEAR(southTongue.z0, kEave - 2.406 / 12, kTol);
  const Piece northTongue = pieceAt(ties, 6 * kBoxFloats + 8 * kTriFloats, 8 * kTriFloats);
  EXPECT_NEAR(northTongue.z0, kHi - 2.406 / 12, kTol);
  EXPECT_NEAR(northTongue.y1, 8 - kSkinT + t, kTol);
  // The next rafter's ties start one rafter spacing east.
  EXPECT_NEAR(pieceAt(ties, perRafter, kBoxFloats).x0, kSkinT + 16.0 / 12 - w, kTol);
}

TEST_F(LeanTo, NoGableMembers) {
  for (const PartName name : {PartName::gable_studs, PartName::gussets, PartName::gable_siding,
                              PartName::rafter_ties, PartName::soffit}) {
    EXPECT_TRUE(partFloats(r, name).empty()) << partNameText(name);
  }
}

TEST(ShedRoof, OtherSidingGetsSheathingOnTheExtensionAndRakedWalls) {
  ShedConfig rec = leanTo();
  // The template's "T1-11" doubles as sheathing, so a different siding is needed to get separate
  // sheathing pieces.
  rec["SIDING"] = "LP SmartSide";
  const FramingResult r = buildFraming(rec);
  const double siding = 0.0625, skinT = siding + 7.0 / 16 / 12;
  const auto above =
      partPiecesWhere(r, PartName::sheathing, [](const Piece& p) { return p.z0 >= kEave - kTol; });
  ASSERT_EQ(above.size(), 3u);  // north extension, west, east
  EXPECT_NEAR(above[0].y0, 8 - skinT, kTol);
  EXPECT_NEAR(above[0].y1, 8 - siding, kTol);
  EXPECT_NEAR(above[1].x0, siding, kTol);
  EXPECT_NEAR(above[1].x1, skinT, kTol);
  EXPECT_NEAR(above[1].y0, skinT, kTol);
  EXPECT_NEAR(above[2].x0, 6 - skinT, kTol);
  // Side sheathing stops at the inner face of the north sheathing, y = 7.9010, so its top ends at
  // 7.8125 + 7.9010 / 3 = 10.4462.
  EXPECT_NEAR(above[2].atY1.hi, kEave + kSlope * (8 - skinT), kTol);
}

TEST(ShedRoof, NorthWindowStaysVisibleBelowTheUpperSiding) {
  ShedConfig rec = leanTo();
  rec["WINDOWS"].push_back(Json::parse(R"({"wall":"north","sill_height":48})"));
  const FramingResult r = buildFraming(rec);
  // A point 11 in above the 48 in sill. With x = 3, the middle of the wall, and y inside the
  // 0.0625 ft siding layer, it would hit any siding left across the opening.
  const float windowMid = static_cast<float>(r.zFloor + 4 + 11.0 / 12);
  EXPECT_FALSE(anyPieceContains(partPieces(r, PartName::siding), 3, 8 - 0.03f, windowMid));
}

}  // namespace
}  // namespace tindrel::engine
