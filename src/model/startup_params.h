#pragma once
// The designer's start-up parameters: config, view, template and cam.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/record.h"

namespace tindrel::model {

struct CameraPlacement {
  std::array<double, 3> position;
  std::array<double, 3> target;
};

struct StartupParams {
  std::optional<std::string> config;
  std::optional<std::string> view;
  std::optional<std::string> templateId;
  std::optional<std::string> cam;
};

// What applying the parameters decided, for the designer to install.
struct StartupState {
  ShedConfig record;              // the live record's new contents
  std::string view = "envelope";  // stored unchanged; "framing" selects the framing view
  std::string currentTemplate = "garden-shed";
  bool templateKnown = true;  // false: no template card is marked active
  std::optional<CameraPlacement> camera;
  std::vector<std::string> warnings;  // diagnostic lines, in order
};

// Exactly six comma-separated finite numbers, else nothing.
std::optional<CameraPlacement> parseCam(const std::string& text);

StartupState applyStartupParams(const StartupParams& params);

}  // namespace tindrel::model
