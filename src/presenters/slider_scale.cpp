#include "presenters/slider_scale.h"

#include <algorithm>
#include <cmath>

namespace tindrel::presenters {

namespace {

constexpr int kMostPositions = 1'000'000;  // keeps the index an int for any caller's range
constexpr double kFallbackDivisions = 100;

bool hasRange(const SliderScale& s) {
  return std::isfinite(s.min) && std::isfinite(s.max) && s.max > s.min;
}

double effectiveStep(const SliderScale& s) {
  if (std::isfinite(s.step) && s.step > 0) return s.step;
  return (s.max - s.min) / kFallbackDivisions;
}

// Tolerates the rounding of (max − min) / step: 0.8 / 0.05 is 15.999999999999998.
constexpr double kIndexTolerance = 1e-9;

}  // namespace

int lastSliderIndex(const SliderScale& scale) {
  if (!hasRange(scale)) return 0;
  const double steps = std::floor((scale.max - scale.min) / effectiveStep(scale) + kIndexTolerance);
  return static_cast<int>(std::clamp(steps, 0.0, static_cast<double>(kMostPositions)));
}

int sliderIndexOf(const SliderScale& scale, double value) {
  if (!hasRange(scale) || !std::isfinite(value)) return 0;
  const double index = std::round((value - scale.min) / effectiveStep(scale));
  return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(lastSliderIndex(scale))));
}

double sliderValueAt(const SliderScale& scale, int index) {
  if (!hasRange(scale)) return std::isfinite(scale.min) ? scale.min : 0.0;
  index = std::clamp(index, 0, lastSliderIndex(scale));
  const double raw = scale.min + index * effectiveStep(scale);
  // Nine decimals is far finer than any step a person drags through.
  constexpr double kScale = 1e9;
  const double cleaned = std::round(raw * kScale) / kScale;
  return std::abs(cleaned - raw) < 1e-6 * std::max(1.0, std::abs(raw)) ? cleaned : raw;
}

int sliderPageStep(const SliderScale& scale) {
  return std::max(1, static_cast<int>(std::lround(lastSliderIndex(scale) / 10.0)));
}

}  // namespace tindrel::presenters
