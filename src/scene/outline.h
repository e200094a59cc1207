#pragma once
// The outline drawn over each part: creases and open borders of its triangles, while edges
// inside a flat or gently curved surface stay undrawn.
#include <span>
#include <vector>

namespace tindrel::scene {

inline constexpr double kOutlineThresholdDegrees = 15.0;

// Line segments (6 floats each) from triangles (9 floats each). Corners are matched after
// rounding to 0.0001 ft; triangles with two coinciding corners are ignored.
std::vector<float> outlineSegments(std::span<const float> positions,
                                   double thresholdDegrees = kOutlineThresholdDegrees);
// The same into `out`, replacing its contents; its capacity is reused.
void outlineSegments(std::span<const float> positions, std::vector<float>& out,
                     double thresholdDegrees = kOutlineThresholdDegrees);

}  // namespace tindrel::scene
