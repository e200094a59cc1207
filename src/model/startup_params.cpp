#include "model/startup_params.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::model {

namespace {
std::optional<double> parseFiniteNumber(const std::string& text) {
  // Leading and trailing spaces are tolerated; anything else after the number is not.
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  while (*end == ' ') ++end;
  if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}
}  // namespace

std::optional<CameraPlacement> parseCam(const std::string& text) {
  std::vector<double> numbers;
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    const auto v = parseFiniteNumber(item);
    if (!v) return std::nullopt;
    numbers.push_back(*v);
  }
  if (!text.empty() && text.back() == ',') return std::nullopt;
  if (numbers.size() != 6) return std::nullopt;
  return CameraPlacement{{numbers[0], numbers[1], numbers[2]},
                         {numbers[3], numbers[4], numbers[5]}};
}

StartupState applyStartupParams(const StartupParams& params) {
  StartupState state;
  state.record = DEFAULTS();
  if (params.config) {
    const Json parsed = Json::parse(*params.config, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
      state.warnings.emplace_back("Failed to restore config from URL");
    } else {
      for (const auto& problem : describeTypeProblems(parsed)) {
        state.warnings.push_back("config: " + problem);
      }
      replaceConfig(state.record, mergeConfig(parsed));
    }
  }
  if (params.view) state.view = *params.view;
  if (params.templateId) {
    state.currentTemplate = *params.templateId;
    state.templateKnown = findTemplate(*params.templateId) != nullptr;
  }
  if (params.cam) state.camera = parseCam(*params.cam);
  return state;
}

}  // namespace tindrel::model
