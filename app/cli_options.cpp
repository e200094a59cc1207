#include "cli_options.h"

#include <charconv>
#include <cmath>

#include "model/catalog.h"
#include "scene/layers.h"

namespace tindrel::app {

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  int w = 0, h = 0;
  const auto r1 = std::from_chars(begin, begin + x, w);
  const auto r2 = std::from_chars(begin + x + 1, end, h);
  if (r1.ec != std::errc() || r1.ptr != begin + x) return false;
  if (r2.ec != std::errc() || r2.ptr != end) return false;
  // A picture larger than this would not fit an offscreen buffer anyway.
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

bool parseSeed(const std::string& text, std::uint32_t& seed) {
  const char* end = text.data() + text.size();
  std::uint32_t value = 0;
  const auto r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end || text.empty()) return false;
  seed = value;
  return true;
}

bool parseKerf(const std::string& text, double& kerf) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) return false;
  if (value < 0 || value > 1) return false;
  kerf = value;
  return true;
}

std::vector<std::string> splitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::string current;
  for (const char c : text) {
    if (c == ',') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const std::string& command,
                                            const std::vector<std::string>& args,
                                            UsageError& error) {
  CommandLine line;
  line.command = command;
  const bool isRender = command == "render";
  const bool isTakeoff = command == "takeoff";
  const bool hasFormat = command == "estimate" || isTakeoff;
  const bool isExport = command == "export";
  const bool isPlans = command == "plans";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error.message = "option " + arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--raw") {
      line.source.raw = true;
    } else if (arg == "--template") {
      if (!value(v)) return std::nullopt;
      line.source.templateId = v;
    } else if (isTakeoff && arg == "--kerf") {
      if (!value(v)) return std::nullopt;
      if (!parseKerf(v, line.kerf)) {
        error.message = "--kerf needs the saw kerf in inches, from 0 to 1, not '" + v + "'";
        return std::nullopt;
      }
    } else if (hasFormat && arg == "--format") {
      if (!value(v)) return std::nullopt;
      if (v == "table")
        line.format = EstimateFormat::table;
      else if (v == "csv")
        line.format = EstimateFormat::csv;
      else if (v == "json")
        line.format = EstimateFormat::json;
      else {
        error.message = "unknown format '" + v + "' (use table, csv or json)";
        return std::nullopt;
      }
    } else if (isRender && arg == "--view") {
      if (!value(v)) return std::nullopt;
      if (v != "envelope" && v != "framing") {
        error.message = "unknown view '" + v + "' (use envelope or framing)";
        return std::nullopt;
      }
      line.render.view = v;
    } else if (isExport && arg == "--view") {
      if (!value(v)) return std::nullopt;
      if (v != "envelope" && v != "framing") {
        error.message = "unknown view '" + v + "' (use envelope or framing)";
        return std::nullopt;
      }
      line.exportModel.view = v;
    } else if (isPlans && arg == "--paper") {
      if (!value(v)) return std::nullopt;
      if (v != "letter" && v != "a4" && v != "tabloid" && v != "a3") {
        error.message = "unknown paper '" + v + "' (use letter, a4, tabloid or a3)";
        return std::nullopt;
      }
      line.plans.paper = v;
    } else if ((isExport || isPlans) && arg == "-o") {
      if (!value(v)) return std::nullopt;
      (isExport ? line.exportModel.outPath : line.plans.outPath) = v;
    } else if (isRender && arg == "--cam") {
      if (!value(v)) return std::nullopt;
      line.render.cam = model::parseCam(v);
      if (!line.render.cam) {
        error.message = "--cam needs six finite numbers x,y,z,tx,ty,tz, not '" + v + "'";
        return std::nullopt;
      }
    } else if (isRender && arg == "--size") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, line.render.width, line.render.height)) {
        error.message = "--size needs WIDTHxHEIGHT in pixels (1 to 8192), not '" + v + "'";
        return std::nullopt;
      }
    } else if (isRender && arg == "--hide") {
      if (!value(v)) return std::nullopt;
      for (auto& layer : splitCommas(v)) line.render.hiddenLayers.push_back(layer);
    } else if (isRender && arg == "--seed") {
      if (!value(v)) return std::nullopt;
      std::uint32_t seed = 0;
      if (!parseSeed(v, seed)) {
        error.message = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      line.render.seed = seed;
    } else if (isRender && arg == "-o") {
      if (!value(v)) return std::nullopt;
      line.render.outPath = v;
    } else if (arg == "-" || (arg.rfind("-", 0) != 0)) {
      if (line.source.file) {
        error.message = "only one design file may be given, not also '" + arg + "'";
        return std::nullopt;
      }
      line.source.file = arg;
    } else {
      error.message = "unknown option '" + arg + "' for " + command;
      return std::nullopt;
    }
  }
  if (isRender && line.render.outPath.empty()) {
    error.message = "render needs -o OUT.png";
    return std::nullopt;
  }
  if (isExport && line.exportModel.outPath.empty()) {
    error.message = "export needs -o MODEL.glb";
    return std::nullopt;
  }
  if (isPlans && line.plans.outPath.empty()) {
    error.message = "plans needs -o PLANS.pdf";
    return std::nullopt;
  }
  return line;
}

std::optional<DesignerOptions> parseDesignerOptions(const std::vector<std::string>& args,
                                                    UsageError& error) {
  DesignerOptions options;
  model::StartupParams& params = options.params;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::optional<std::string>* target = nullptr;
    if (!arg.empty() && arg[0] != '-') {
      if (options.designFile) {
        error.message = "give one design file, not '" + *options.designFile + "' and '" + arg + "'";
        return std::nullopt;
      }
      options.designFile = arg;
      continue;
    }
    if (arg == "--config")
      target = &params.config;
    else if (arg == "--view")
      target = &params.view;
    else if (arg == "--template")
      target = &params.templateId;
    else if (arg == "--cam")
      target = &params.cam;
    else {
      error.message = "unknown option '" + arg + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error.message = "option " + arg + " needs a value";
      return std::nullopt;
    }
    *target = args[++i];
  }
  return options;
}

std::string usageText() {
  return R"(Usage:
  tindrel [FILE.tindrel] [--config JSON] [--view envelope|framing] [--template ID]
          [--cam x,y,z,tx,ty,tz]
      Open the designer, on the design file FILE when one is given.
  tindrel estimate [FILE|-] [--template ID] [--raw] [--format table|csv|json]
      Print the materials estimate of a design.
  tindrel takeoff [FILE|-] [--template ID] [--raw] [--format table|csv|json] [--kerf IN]
      Print the lumber takeoff: member list, boards to buy and how to cut each one
      (saw kerf IN inches, default 1/8).
  tindrel framing [FILE|-] [--template ID] [--raw]
      Print the framed building as JSON.
  tindrel render [FILE|-] [--template ID] [--raw] [--view envelope|framing]
                 [--cam x,y,z,tx,ty,tz] [--size WxH] [--hide LAYER,...] [--seed N]
                 -o OUT.png
      Draw a picture of a design without a display. --seed N draws the sky, grass and
      material textures from seed N, so the same inputs give the same picture.
  tindrel plans [FILE|-] [--template ID] [--raw] [--paper letter|a4|tabloid|a3] -o PLANS.pdf
      Write the building plans: cover, floor and wall framing, roof framing and section,
      cut list and shopping list.
  tindrel export [FILE|-] [--template ID] [--raw] [--view envelope|framing] -o MODEL.glb
      Write the 3D model as binary glTF 2.0 (metres, +Y up).
  tindrel --help | --version

FILE is a design record as JSON ("-" reads standard input). It is merged over the default
design unless --raw is given. Templates: )" +
         templateIdList() + ".\n";
}

namespace {
template <typename Items, typename NameOf>
std::string joined(const Items& items, NameOf nameOf) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += ", ";
    text += nameOf(item);
  }
  return text;
}
}  // namespace

std::string templateIdList() {
  return joined(model::TEMPLATES(), [](const model::Template& t) { return t.id; });
}

std::string layerNameList() {
  return joined(scene::LAYER_PARTS, [](const scene::Layer& l) { return l.name; });
}

}  // namespace tindrel::app
