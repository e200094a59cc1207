#pragma once
// Command-line options of the headless subcommands.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/startup_params.h"

namespace tindrel::app {

// Where the design comes from: a file, standard input ("-"), a template or the defaults.
struct DesignSource {
  std::optional<std::string> file;
  std::optional<std::string> templateId;
  bool raw = false;  // use the record exactly as given instead of merging it over the defaults
};

struct RenderOptions {
  std::string view = "envelope";
  std::optional<model::CameraPlacement> cam;
  int width = 1400;
  int height = 900;
  std::vector<std::string> hiddenLayers;
  std::string outPath;
  // Seeds every generated texture, so the same design, camera, size and seed give the same
  // picture; without it each run draws new clouds and grass.
  std::optional<std::uint32_t> seed;
};

enum class EstimateFormat { table, csv, json };

struct ExportOptions {
  std::string view = "envelope";
  std::string outPath;
};

struct PlansOptions {
  std::string paper = "letter";  // letter, a4, tabloid or a3
  std::string outPath;
};

struct CommandLine {
  std::string command;  // "estimate", "takeoff", "framing", "render", "plans" or "export"
  DesignSource source;
  EstimateFormat format = EstimateFormat::table;  // estimate and takeoff
  double kerf = 0.125;                            // takeoff: saw kerf, inches
  RenderOptions render;
  ExportOptions exportModel;
  PlansOptions plans;
};

struct UsageError {
  std::string message;
};

// Parses the arguments after the subcommand name; a UsageError names what is wrong.
std::optional<CommandLine> parseCommandLine(const std::string& command,
                                            const std::vector<std::string>& args,
                                            UsageError& error);

struct DesignerOptions {
  model::StartupParams params;
  std::optional<std::string> designFile;  // `tindrel FILE`: the design file to open
};

// The designer's own options: --config, --view, --template, --cam, and one design file.
std::optional<DesignerOptions> parseDesignerOptions(const std::vector<std::string>& args,
                                                    UsageError& error);

std::string usageText();

// The names the messages list, taken from their tables: "garden-shed, workshop, …" and
// "floor, subfloor, …".
std::string templateIdList();
std::string layerNameList();

}  // namespace tindrel::app
