// The span calculator against spans worked by hand from the NDS Supplement's values, one
// cell per member kind and each check governing at least once.
#include "structure/span_calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tindrel::structure {
namespace {

SpanQuery query(MemberKind member, Species species, Grade grade, int width, double spacing,
                double live, double dead, double groundSnow = 0) {
  SpanQuery q;
  q.member = member;
  q.species = species;
  q.grade = grade;
  q.size = {width};
  q.spacingInches = spacing;
  q.live = live;
  q.dead = dead;
  q.groundSnow = groundSnow;
  return q;
}

struct HandCell {
  const char* name;
  SpanQuery query;
  double bending, shear, deflection;  // inches, worked below
  Check governs;
};

TEST(SpanCalculator, MatchesSpansWorkedByHand) {
  using enum MemberKind;
  // Sections: 2x4 1.5 × 3.5, 2x6 1.5 × 5.5, 2x8 1.5 × 7.25, 2x10 1.5 × 9.25, 2x12 1.5 × 11.25;
  // S = bd²/6, A = bd, I = bd³/12. w in lb/in = psf × spacing (ft) / 12.
  // Bending L = √(8 Fb′ S / w); shear L = 2 (Fv′ A / 1.5) / w; deflection
  // L = ∛(384 E I / (5 w_live × limit)).
  const HandCell cells[] = {
      // SPF No. 2 2x6 @ 16, 20 live + 10 dead, L/180: Fb′ = 875 × 1.3 × 1.15 × 1.25 = 1635.2,
      // w = 30 × 1.333 = 40 plf → L = √(8 × 1635.2 × 7.5625 / 3.333) = 172.3 in (bending);
      // shear Fv′ = 135 × 1.25, A = 8.25 → 556.9; deflection w = 26.67 plf, I = 20.80 → 177.5.
      {"rafter", query(rafter, Species::spf, Grade::no2, 6, 16, 20, 10), 172.27, 556.88, 177.48,
       Check::bending},
      // SPF No. 2 2x8 @ 16, 40 live + 10 dead, L/360: Fb′ = 875 × 1.2 × 1.15 × 1.0 = 1207.5,
      // S = 13.14, w = 66.67 plf → 151.2; deflection w = 53.33 plf, I = 47.63 → 147.4 (governs).
      {"floor joist", query(floorJoist, Species::spf, Grade::no2, 8, 16, 40, 10), 151.16, 352.35,
       147.38, Check::deflection},
      // HF No. 1 2x4 @ 24, 10 live + 5 dead, L/240: Fb′ = 975 × 1.5 × 1.15 × 1.0 = 1681.9,
      // S = 3.0625, w = 30 plf → 128.4; deflection E = 1.5e6, I = 5.359, w = 20 plf → 115.6.
      {"ceiling joist", query(ceilingJoist, Species::hf, Grade::no1, 4, 24, 10, 5), 128.38, 420.0,
       115.57, Check::deflection},
      // SP No. 2 (2) 2x12 carrying 20 ft of roof, 20 live + 10 dead, 150 psf ground snow:
      // roof snow 0.7 × 1.0 × 1.2 × 1.0 × 150 = 126; D + S = 136 × 20 = 2720 plf at CD 1.15.
      // Table 4B: Fb 750 (CF in the value), Fv 175, E 1.4e6; two plies b = 3, Cr = 1.
      // Bending √(8 × 862.5 × 63.28 / 226.7) = 43.9; shear 2 × (201.25 × 33.75 / 1.5) / 226.7
      // = 39.95 (governs); deflection w = 126 × 20 = 2520 plf, I = 355.96 → 91.2.
      {"header", query(header, Species::sp, Grade::no2, 12, 240, 20, 10, 150), 43.89, 39.95, 91.23,
       Check::shear},
      // SP No. 1 2x10 @ 24 rafter, 20 live + 15 dead, 50 psf ground snow → 42 psf roof snow:
      // D + S = 57 × 2 = 114 plf at 1.15 is heavier than D + Lr = 70 plf at 1.25.
      // Fb′ = 1050 × 1.15 × 1.15 = 1388.6, S = 21.39 → 158.2; deflection 42 × 2 = 84 plf,
      // E = 1.6e6, I = 98.93 → 212.9.
      {"southern pine rafter", query(rafter, Species::sp, Grade::no1, 10, 24, 20, 15, 50), 158.16,
       391.91, 212.89, Check::bending},
  };
  for (const HandCell& cell : cells) {
    const SpanAnswer a = allowableSpan(cell.query);
    EXPECT_NEAR(a.limits.bending, cell.bending, 0.02) << cell.name;
    EXPECT_NEAR(a.limits.shear, cell.shear, 0.02) << cell.name;
    EXPECT_NEAR(a.limits.deflection, cell.deflection, 0.02) << cell.name;
    EXPECT_EQ(a.governs, cell.governs) << cell.name;
    EXPECT_NEAR(a.spanInches, std::min({cell.bending, cell.shear, cell.deflection}), 0.02)
        << cell.name;
  }
}

TEST(SpanCalculator, TakesTheLoadDurationOfTheCombinationThatGoverns) {
  using enum MemberKind;
  struct Case {
    const char* name;
    SpanQuery query;
    double bending;
  };
  const Case cases[] = {
      // 30 psf ground snow → 25.2 psf roof snow; D + S = 35.2 psf over 1.15 outweighs
      // D + Lr = 30 over 1.25: Fb′ = 875 × 1.3 × 1.15 × 1.15, w = 46.93 plf → 152.5 in.
      {"snow over roof live", query(rafter, Species::spf, Grade::no2, 6, 16, 20, 10, 30), 152.55},
      // Without the snow the roof live combination governs at CD 1.25: 172.3 in.
      {"roof live", query(rafter, Species::spf, Grade::no2, 6, 16, 20, 10), 172.27},
      // A 1 psf live load leaves dead alone at CD 0.9 the heavier: 10 psf × 1.333 = 13.33 plf,
      // Fb′ = 875 × 1.3 × 1.15 × 0.9 → 253.2 in.
      {"dead alone", query(rafter, Species::spf, Grade::no2, 6, 16, 1, 10), 253.19},
      // Floor live load lasts ten years: CD 1.0 (see the floor joist cell above).
      {"occupancy live", query(floorJoist, Species::spf, Grade::no2, 8, 16, 40, 10), 151.16},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(allowableSpan(c.query).limits.bending, c.bending, 0.02) << c.name;
  }
}

TEST(SpanCalculator, SharesTheLoadOfRepetitiveMembersUpTo24InchesApart) {
  // SPF No. 2 2x6 rafters, 20 live + 10 dead. At 24 in Cr = 1.15: w = 60 plf → 140.66 in.
  // At 25 in Cr = 1.0 and w = 62.5 plf: the bending span drops by √(1.15 × 25 / 24).
  const SpanQuery at24 = query(MemberKind::rafter, Species::spf, Grade::no2, 6, 24, 20, 10);
  SpanQuery at25 = at24;
  at25.spacingInches = 25;
  const double l24 = allowableSpan(at24).limits.bending;
  const double l25 = allowableSpan(at25).limits.bending;
  EXPECT_NEAR(l24, 140.66, 0.02);
  EXPECT_NEAR(l24 / l25, std::sqrt(1.15 * 25 / 24), 1e-9);
  // Two header plies are not three members: the same 2x6 doubled as a header carrying 24 in
  // of roof has twice the section but no 1.15.
  SpanQuery header = at24;
  header.member = MemberKind::header;
  EXPECT_NEAR(allowableSpan(header).limits.bending, l24 * std::sqrt(2 / 1.15), 1e-6);
}

TEST(SpanCalculator, UsesTheMemberKindsDeflectionLimitUnlessGivenOne) {
  SpanQuery q = query(MemberKind::rafter, Species::spf, Grade::no2, 6, 16, 20, 10);
  EXPECT_EQ(allowableSpan(q).deflectionLimit, 180);
  q.deflectionLimit = 240;
  // L ∝ ∛(1 / limit): 177.48 × ∛(180 / 240).
  EXPECT_NEAR(allowableSpan(q).limits.deflection, 177.48 * std::cbrt(180.0 / 240), 0.02);
  q.member = MemberKind::floorJoist;
  q.deflectionLimit.reset();
  EXPECT_EQ(allowableSpan(q).deflectionLimit, 360);
}

TEST(SpanCalculator, PrintsFeetAndInchesAndTheGoverningCheck) {
  const SpanQuery q = query(MemberKind::rafter, Species::spf, Grade::no2, 6, 16, 20, 10, 30);
  const SpanAnswer a = allowableSpan(q);
  const std::string text = spanText(q, a);
  EXPECT_EQ(text.substr(0, text.find('\n')), "Allowable span: 12'-9\" (bending governs)");
  EXPECT_NE(text.find("snow 25.2 psf on the roof from 30 psf ground snow"), std::string::npos);
  const model::Json json = spanJson(q, a);
  EXPECT_EQ(json["span_inches"], 152.55);
  EXPECT_EQ(json["governs"], "bending");
  EXPECT_TRUE(json["span_inches"].is_number());

  // A member nothing loads spans without limit: no number to print or to write.
  const SpanQuery unloaded = query(MemberKind::floorJoist, Species::spf, Grade::no2, 8, 16, 0, 0);
  const SpanAnswer free = allowableSpan(unloaded);
  EXPECT_TRUE(std::isinf(free.spanInches));
  EXPECT_EQ(spanText(unloaded, free).substr(0, 26), "Allowable span: no limit (");
  EXPECT_TRUE(spanJson(unloaded, free)["span_inches"].is_null());
}

TEST(SpanCalculator, ReadsItsOptionsOrSaysWhichIsWrong) {
  SpanOptions good;
  good.member = "rafter";
  good.species = "DF-L";
  good.grade = "1";
  good.size = "2x8";
  good.spacing = "24";
  good.live = "20";
  good.dead = "12";
  good.snow = "40";
  good.deflection = "240";
  const SpanQueryRead read = readSpanQuery(good);
  ASSERT_TRUE(read.query) << read.error;
  EXPECT_EQ(read.query->species, Species::dfl);
  EXPECT_EQ(read.query->grade, Grade::no1);
  EXPECT_EQ(read.query->size.nominalWidth, 8);
  EXPECT_EQ(read.query->groundSnow, 40);
  EXPECT_EQ(read.query->deflectionLimit, 240);

  SpanOptions defaults = good;
  defaults.species.reset();
  defaults.grade.reset();
  defaults.dead.reset();
  const SpanQueryRead fallback = readSpanQuery(defaults);
  ASSERT_TRUE(fallback.query);
  EXPECT_EQ(fallback.query->species, Species::spf);
  EXPECT_EQ(fallback.query->grade, Grade::no2);
  EXPECT_EQ(fallback.query->dead, 10);

  struct Case {
    std::optional<std::string> SpanOptions::*option;
    std::optional<std::string> value;
    const char* error;
  };
  const Case cases[] = {
      {&SpanOptions::member, std::nullopt, "missing --member"},
      {&SpanOptions::live, std::nullopt, "missing --live"},
      {&SpanOptions::member, "purlin",
       "--member must be rafter, ceiling-joist, floor-joist or header (got \"purlin\")"},
      {&SpanOptions::species, "oak", "--species must be SPF, DF-L, HF or SP (got \"oak\")"},
      {&SpanOptions::grade, "3", "--grade must be 1 or 2 (got \"3\")"},
      {&SpanOptions::size, "2x7", "--size must be 2x4, 2x6, 2x8, 2x10 or 2x12 (got \"2x7\")"},
      {&SpanOptions::spacing, "0", "--spacing must be a number above 0 up to 240 (got \"0\")"},
      {&SpanOptions::spacing, "16in",
       "--spacing must be a number above 0 up to 240 (got \"16in\")"},
      {&SpanOptions::live, "-5", "--live must be a number from 0 to 1000 (got \"-5\")"},
      {&SpanOptions::snow, "nan", "--snow must be a number from 0 to 1000 (got \"nan\")"},
      {&SpanOptions::deflection, "0",
       "--deflection must be a number above 0 up to 2000 (got \"0\")"},
  };
  for (const Case& c : cases) {
    SpanOptions options = good;
    options.*c.option = c.value;
    const SpanQueryRead bad = readSpanQuery(options);
    EXPECT_FALSE(bad.query) << c.error;
    EXPECT_EQ(bad.error, c.error);
  }

  SpanOptions joistWithSnow = good;
  joistWithSnow.member = "floor-joist";
  EXPECT_EQ(readSpanQuery(joistWithSnow).error,
            "--snow applies to rafters and headers, not to a floor-joist");
}

}  // namespace
}  // namespace tindrel::structure
