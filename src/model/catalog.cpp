#include "model/catalog.h"

namespace tindrel::model {

namespace {

Json door(std::string_view wall, std::string_view type, double width, double height, double pct) {
  Json d = Json::object();
  d["wall"] = wall;
  d["type"] = type;
  d["width"] = width;
  d["height"] = height;
  d["x_center_pct"] = pct;
  return d;
}

Json window(std::string_view wall, double width, double height, double sill, double pct) {
  Json w = Json::object();
  w["wall"] = wall;
  w["width"] = width;
  w["height"] = height;
  w["sill_height"] = sill;
  w["x_center_pct"] = pct;
  return w;
}

std::vector<Template> buildTemplates() {
  std::vector<Template> t;

  Json garden = Json::object();
  garden["WIDTH"] = 8;
  garden["DEPTH"] = 10;
  garden["WALL_HEIGHT"] = 7.5;
  garden["ROOF_TYPE"] = "gable";
  garden["ROOF_PITCH"] = 6;
  garden["SIDING"] = "T1-11";
  garden["DOORS"] = Json::array({door("south", "single", 36, 72, 50)});
  garden["WINDOWS"] = Json::array();
  t.push_back({"garden-shed", "Garden Shed", "Simple storage shed with single door", garden});

  Json workshop = Json::object();
  workshop["WIDTH"] = 12;
  workshop["DEPTH"] = 16;
  workshop["WALL_HEIGHT"] = 9;
  workshop["ROOF_TYPE"] = "gable";
  workshop["ROOF_PITCH"] = 8;
  workshop["SIDING"] = "T1-11";
  workshop["DOORS"] = Json::array({door("south", "double", 60, 72, 50)});
  workshop["WINDOWS"] = Json::array({window("east", 18, 22, 40, 50), window("west", 18, 22, 40, 50),
                                     window("north", 18, 22, 40, 50)});
  t.push_back({"workshop", "Workshop", "Larger shed with double doors and windows", workshop});

  Json leanTo = Json::object();
  leanTo["WIDTH"] = 6;
  leanTo["DEPTH"] = 8;
  leanTo["WALL_HEIGHT"] = 7;
  leanTo["ROOF_TYPE"] = "shed";
  leanTo["ROOF_PITCH"] = 4;
  leanTo["OVERHANG_EAVE"] = 0.5;
  leanTo["OVERHANG_RAKE"] = 0.5;
  leanTo["SIDING"] = "T1-11";
  leanTo["DOORS"] = Json::array({door("south", "single", 36, 72, 50)});
  leanTo["WINDOWS"] = Json::array();
  t.push_back({"lean-to", "Lean-To", "Single-slope utility shed", leanTo});

  Json test = Json::object();
  test["WIDTH"] = 12;
  test["DEPTH"] = 18;
  test["WALL_HEIGHT"] = 7;
  test["ROOF_TYPE"] = "gable";
  test["ROOF_PITCH"] = 5;
  test["RAFTER_SIZE"] = "2x6";
  test["RAFTER_SPACING"] = 16;
  test["GUSSET_THICKNESS"] = 0.5;
  test["GUSSET_LENGTH"] = 12;
  test["SIDING"] = "T1-11";
  test["TRIM"] = false;
  test["MAX_PLATE_LENGTH"] = 10;
  test["DOORS"] = Json::array({door("south", "double", 60, 72, 50)});
  test["WINDOWS"] = Json::array({window("east", 24, 24, 40, 33), window("east", 24, 24, 40, 67)});
  t.push_back({"test", "Test", "12x18 shed, double front door, two right-side windows, no trim",
               test});

  Json barn = Json::object();
  barn["WIDTH"] = 12;
  barn["DEPTH"] = 20;
  barn["WALL_HEIGHT"] = 10;
  barn["ROOF_TYPE"] = "gable";
  barn["ROOF_PITCH"] = 10;
  barn["SIDING"] = "T1-11";
  barn["DOORS"] = Json::array({door("south", "double", 60, 72, 50)});
  barn["WINDOWS"] = Json::array({window("east", 18, 22, 40, 33), window("east", 18, 22, 40, 67),
                                 window("west", 18, 22, 40, 50)});
  t.push_back({"large-barn", "Barn Style", "Tall walls with steep gable roof", barn});
  return t;
}

}  // namespace

ShedConfig defaultsRecord() {
  Json d = Json::object();
  d["WIDTH"] = 10;
  d["DEPTH"] = 16;
  d["WALL_HEIGHT"] = 7.5;
  d["ROOF_TYPE"] = "gable";
  d["ROOF_PITCH"] = 5;
  d["RAFTER_SIZE"] = "2x6";
  d["RAFTER_SPACING"] = 16;
  d["GUSSET_THICKNESS"] = 0.5;
  d["GUSSET_LENGTH"] = 12;
  d["OVERHANG_EAVE"] = 1;
  d["OVERHANG_RAKE"] = 0.5;
  d["RIDGE_POSITION"] = 0.5;
  d["STUD_SPACING"] = 16;
  d["SIDING"] = "T1-11";
  d["DOORS"] = Json::array({door("south", "single", 36, 72, 50)});
  d["WINDOWS"] = Json::array();
  d["DORMERS"] = Json::array();
  return d;
}

const ShedConfig& DEFAULTS() {
  static const ShedConfig defaults = defaultsRecord();
  return defaults;
}

const std::vector<Template>& TEMPLATES() {
  static const std::vector<Template> templates = buildTemplates();
  return templates;
}

const Template* findTemplate(std::string_view id) {
  for (const auto& t : TEMPLATES()) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

const ParamMeta* findParamMeta(std::string_view key) {
  for (const auto& m : PARAM_META) {
    if (m.key == key) return &m;
  }
  return nullptr;
}

}  // namespace tindrel::model
