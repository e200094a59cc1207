#include "gl/frame_quality.h"

#include <algorithm>

namespace tindrel::gl {

FrameQuality AdaptiveQuality::next(bool moving) const {
  if (!moving) return FrameQuality::full();
  // Until a full frame has been timed its cost is unknown: moving frames start cheap.
  if (lastFullMs_ && *lastFullMs_ <= kFastFrameMs) return FrameQuality::full();
  return {.multisample = false, .anisotropic = false, .resolutionScale = scale_};
}

void AdaptiveQuality::recordFrame(const FrameQuality& quality, double milliseconds) {
  if (quality.isFull()) {
    lastFullMs_ = milliseconds;
    return;
  }
  // Stepping from the size this frame was drawn at (the first frame has a size of its own).
  const double drawnAt = quality.resolutionScale;
  if (milliseconds > kCheapBudgetMs) {
    scale_ = std::max(kLowestScale, drawnAt * kScaleStep);
  } else if (milliseconds * 2 < kCheapBudgetMs * kScaleStep * kScaleStep) {
    // Comfortably inside the budget even at the next larger size (cost grows with the area).
    scale_ = std::min(1.0, drawnAt / kScaleStep);
  } else {
    scale_ = drawnAt;
  }
}

}  // namespace tindrel::gl
