// Hand-written records may hold anything. Whatever they hold, a build must finish with every
// coordinate finite and a bounded amount of geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/framing.h"
#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::engine {
namespace {

using model::Json;

// Far more than the largest catalogue design produces, far less than a runaway loop would.
constexpr std::size_t kMaxFloatsPerBuild = 60'000'000;

class RecordGenerator {
 public:
  explicit RecordGenerator(unsigned seed) : rng_(seed) {}

  Json number() {
    switch (pick(10)) {
      case 0:
        return 0;
      case 1:
        return -uniform(0, 50);
      case 2:
        return uniform(1e4, 1e300);  // absurdly large
      case 3:
        return uniform(1e-9, 1e-3);  // absurdly small
      case 4:
        return "12";  // wrong type
      case 5:
        return nullptr;
      default:
        return uniform(0.5, 40);
    }
  }

  Json opening(bool door) {
    static const char* walls[] = {"south", "north", "east", "west", "roof", ""};
    Json o = Json::object();
    o["wall"] = walls[pick(6)];
    for (const char* key : {"width", "height", "x_center_pct", "sill_height"}) {
      if (pick(4) != 0) o[key] = number();
    }
    o["gable"] = pick(3) == 0;
    if (door) o["type"] = pick(2) == 0 ? "double" : "single";
    if (door) o["swing"] = pick(2) == 0 ? "right" : "left";
    if (!door) o["operable"] = pick(2) == 0;
    if (!door && pick(3) == 0) o["grid_cols"] = number();
    if (!door && pick(3) == 0) o["grid_rows"] = number();
    return o;
  }

  Json record() {
    Json r = pick(2) == 0 ? model::DEFAULTS() : Json::object();
    for (const char* key : {"WIDTH", "DEPTH", "WALL_HEIGHT", "ROOF_PITCH", "OVERHANG_EAVE",
                            "OVERHANG_RAKE", "RIDGE_POSITION", "STUD_SPACING", "RAFTER_SPACING",
                            "GUSSET_THICKNESS", "MAX_PLATE_LENGTH"}) {
      if (pick(3) == 0) r[key] = number();
    }
    static const char* roofs[] = {"gable", "shed", "flat", ""};
    r["ROOF_TYPE"] = roofs[pick(4)];
    r["SIDING"] = pick(2) == 0 ? "T1-11" : "vinyl";
    r["TRIM"] = pick(2) == 0;
    r["DOORS"] = Json::array();
    r["WINDOWS"] = Json::array();
    for (int i = pick(5); i > 0; --i) r["DOORS"].push_back(opening(true));
    for (int i = pick(6); i > 0; --i) r["WINDOWS"].push_back(opening(false));
    return r;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double uniform(double lo, double hi) {
    // Spread over orders of magnitude, not just the top of the range.
    const double t = std::uniform_real_distribution<double>(0, 1)(rng_);
    return lo * std::pow(hi / lo, t);
  }
  std::mt19937 rng_;
};

void expectBoundedAndFinite(const FramingResult& r, const std::string& what) {
  std::size_t floats = 0;
  for (const PartMap* map : {&r.envelope, &r.framing}) {
    for (const auto& entry : map->entries) {
      floats += entry.triangles->size();
      for (const float v : *entry.triangles) {
        ASSERT_TRUE(std::isfinite(v)) << partNameText(entry.name) << " in " << what;
      }
    }
  }
  EXPECT_LT(floats, kMaxFloatsPerBuild) << what;
  for (const double v : {r.zFloor, r.zEave, r.zRidge}) EXPECT_TRUE(std::isfinite(v)) << what;
  for (const auto& o : r.selectionMeta.openings) {
    EXPECT_TRUE(std::isfinite(o.s) && std::isfinite(o.e) && std::isfinite(o.zTop)) << what;
  }
}

TEST(Robustness, GeneratedRecordsBuildFiniteBoundedGeometry) {
  RecordGenerator generator(20261216);
  for (int i = 0; i < 150; ++i) {
    const Json record = generator.record();
    expectBoundedAndFinite(buildFraming(record), record.dump());
  }
}

TEST(Robustness, ExtremeSpacingsAndSizesStillFinish) {
  for (const char* text : {
           R"({"STUD_SPACING": -16, "RAFTER_SPACING": 0})",
           R"({"STUD_SPACING": 1e-12, "RAFTER_SPACING": 1e-12})",
           R"({"WIDTH": 1000, "DEPTH": 1000, "WALL_HEIGHT": 1000, "ROOF_PITCH": 1000})",
           R"({"WIDTH": -40, "DEPTH": -40, "WALL_HEIGHT": -8})",
           R"({"MAX_PLATE_LENGTH": 1e-9})",
           R"({"DOORS": [{"wall": "south", "width": 1e9, "x_center_pct": -1e9}]})",
           R"({"WINDOWS": [{"wall": "east", "grid_rows": 1e9, "grid_cols": 1e9}]})",
           R"({"WINDOWS": [{"wall": "north", "gable": true, "sill_height": 1e5, "width": 1e4}]})",
       }) {
    const Json record = model::mergeConfig(Json::parse(text));
    expectBoundedAndFinite(buildFraming(record), text);
  }
}

TEST(Robustness, UnusableSpacingBuildsLikeSixteenInches) {
  // 5e-324 in is positive, yet 0 ft once divided by 12: the plate joints once stepped by it
  // and came out not-a-number.
  const std::pair<double, double> spacings[] = {{-12, 0}, {5e-324, 0.5}, {0.999, 5e-324}};
  const FramingResult reference = buildFraming(model::DEFAULTS());
  for (const auto& [stud, rafter] : spacings) {
    Json bad = model::DEFAULTS();
    bad["STUD_SPACING"] = stud;
    bad["RAFTER_SPACING"] = rafter;
    bad["MAX_PLATE_LENGTH"] = 1;
    Json good = model::DEFAULTS();
    good["MAX_PLATE_LENGTH"] = 1;
    const FramingResult a = buildFraming(bad);
    const FramingResult b = buildFraming(good);
    ASSERT_EQ(a.framing.entries.size(), b.framing.entries.size());
    for (std::size_t i = 0; i < a.framing.entries.size(); ++i) {
      EXPECT_EQ(*a.framing.entries[i].triangles, *b.framing.entries[i].triangles)
          << stud << " " << partNameText(a.framing.entries[i].name);
    }
  }
}

TEST(Robustness, ARecordOfOddValuesBuildsFiniteGeometry) {
  const Json record = Json::parse(
      R"({"SIDING_COLOR":"\"","RAFTER_SPACING":-9223372036854775808,"ROOF_TYPE":"gable",)"
      R"("OVERHANG_EAVE":0e0,"RIDGE_POSITION":16,"STUD_SPACING":5e-324,"GUSSET_THICKNESS":1007.0,)"
      R"("DEPTH":155.253,"TRIM_COLOR":999.999,"ROOF_PITCH":9223372036854775807,"NAME":"T1-11",)"
      R"("DOORS":null,"OVERHANG_RAKE":5e-324,"TRIM":false,"SIDING":"right","WINDOWS":false,)"
      R"("MAX_PLATE_LENGTH":1e-300,"WALL_HEIGHT":-5e-324,"SHINGLE_COLOR":0.001})");
  for (const Json& r : {record, model::mergeConfig(record)}) {
    expectBoundedAndFinite(buildFraming(r), r.dump());
  }
}

TEST(Robustness, TheRecordIsLeftUntouched) {
  Json record = model::mergeConfig(model::findTemplate("workshop")->values);
  record["WINDOWS"][0]["x_center_pct"] = 80;  // out of order, so a sorting stage must copy
  const Json before = record;
  buildFraming(record);
  EXPECT_EQ(record, before);
}

}  // namespace
}  // namespace tindrel::engine
