#pragma once
// How a frame is drawn, and the rule that picks it: the full picture when nothing moves, a
// cheaper one while the camera glides or a value is dragged on a machine too slow to keep up.
#include <optional>

namespace tindrel::gl {

struct FrameQuality {
  bool multisample = true;     // 4× antialiasing
  bool anisotropic = true;     // anisotropic texture filtering where the material asks for it
  double resolutionScale = 1;  // drawing size ÷ view size; the picture is scaled up to fit
  // False: textures not on the GPU yet keep their plain colour in this frame (uploading them
  // can take longer than the frame itself on software OpenGL).
  bool uploadTextures = true;

  static FrameQuality full() { return {}; }
  bool operator==(const FrameQuality&) const = default;
  bool isFull() const {
    return multisample && anisotropic && resolutionScale == 1 && uploadTextures;
  }
};

// Decides each frame's quality from whether something moves and from how long recent frames
// took, so a machine that draws the full picture quickly always gets it.
class AdaptiveQuality {
 public:
  // A full frame this quick keeps up with motion as it is.
  static constexpr double kFastFrameMs = 25;
  // A cheap frame slower than this draws the next ones at a lower resolution.
  static constexpr double kCheapBudgetMs = 40;
  // Steps of the drawing resolution while moving; the lowest still shows the model clearly.
  static constexpr double kScaleStep = 0.75;
  static constexpr double kLowestScale = 0.4;

  // The window's very first picture, drawn before any frame has been timed: it only stands
  // in until the textures and the full picture come, so it is cheap, at half the resolution,
  // and uploads no textures.
  static constexpr double kFirstFrameScale = 0.5;
  static FrameQuality first() {
    return {.multisample = false,
            .anisotropic = false,
            .resolutionScale = kFirstFrameScale,
            .uploadTextures = false};
  }

  // The quality of the next frame. `moving`: the camera glides or a value is being dragged.
  FrameQuality next(bool moving) const;
  // The frame drawn with `quality` took `milliseconds` from start to screen.
  void recordFrame(const FrameQuality& quality, double milliseconds);

  double resolutionScale() const { return scale_; }

 private:
  std::optional<double> lastFullMs_;
  double scale_ = 1;
};

}  // namespace tindrel::gl
