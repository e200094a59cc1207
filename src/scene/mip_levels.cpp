#include "scene/mip_levels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tindrel::scene {

namespace {

// Where a texel of the smaller level samples the larger one along one axis: the two texels
// either side of its centre and the weight of the second.
struct Tap {
  int first = 0;
  int second = 0;
  float weight = 0;
};

std::vector<Tap> tapsAlong(int sourceSize, int size) {
  std::vector<Tap> taps(static_cast<std::size_t>(size));
  const float scale = static_cast<float>(sourceSize) / static_cast<float>(size);
  for (int i = 0; i < size; ++i) {
    const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
    const float below = std::floor(centre);
    const int first = static_cast<int>(below);
    taps[static_cast<std::size_t>(i)] = {std::clamp(first, 0, sourceSize - 1),
                                         std::clamp(first + 1, 0, sourceSize - 1), centre - below};
  }
  return taps;
}

double srgbToLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// How a channel's bytes become the values that are averaged, and back: light for sRGB colour,
// the byte's own value otherwise. Encoding light rounds exactly, to the byte whose midpoints
// with its neighbours enclose the value, found from a fine table instead of a power per texel.
class ChannelCoding {
 public:
  explicit ChannelCoding(bool srgb) : srgb_(srgb) {
    const auto decoded = [srgb](double byte) {
      const double value = byte / 255;
      return static_cast<float>(srgb ? srgbToLinear(value) : value);
    };
    for (int b = 0; b < 256; ++b) decoded_[static_cast<std::size_t>(b)] = decoded(b);
    for (int b = 0; b < 255; ++b) midpoints_[static_cast<std::size_t>(b)] = decoded(b + 0.5);
    int byte = 0;
    for (int step = 0; step <= kSteps; ++step) {
      const float lowest = static_cast<float>(step) / kSteps;
      while (byte < 255 && lowest >= midpoints_[static_cast<std::size_t>(byte)]) ++byte;
      first_[static_cast<std::size_t>(step)] = static_cast<std::uint8_t>(byte);
    }
  }

  float decode(std::uint8_t byte) const { return decoded_[byte]; }

  std::uint8_t encode(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    if (!srgb_) return static_cast<std::uint8_t>(value * 255 + 0.5f);
    int byte = first_[static_cast<std::size_t>(value * kSteps)];
    while (byte < 255 && value >= midpoints_[static_cast<std::size_t>(byte)]) ++byte;
    return static_cast<std::uint8_t>(byte);
  }

 private:
  // Fine enough that a step spans less than one byte even where sRGB is steepest.
  static constexpr int kSteps = 4096;
  bool srgb_;
  std::array<float, 256> decoded_{};
  std::array<float, 255> midpoints_{};            // between byte b and b + 1, decoded
  std::array<std::uint8_t, kSteps + 1> first_{};  // the byte at the lower edge of each step
};

// A level to read from without owning it: the caller's image or the level made before.
struct LevelView {
  const std::uint8_t* rgba;
  int width;
  int height;
};

MipLevel halve(LevelView source, const ChannelCoding& colour, const ChannelCoding& alpha) {
  MipLevel level;
  level.width = std::max(1, source.width / 2);
  level.height = std::max(1, source.height / 2);
  level.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
  const std::vector<Tap> across = tapsAlong(source.width, level.width);
  const std::vector<Tap> down = tapsAlong(source.height, level.height);
  const auto texel = [&source](int x, int y) {
    return source.rgba + (static_cast<std::size_t>(y) * source.width + x) * 4;
  };
  std::uint8_t* out = level.rgba.data();
  for (const Tap& row : down) {
    for (const Tap& column : across) {
      const std::uint8_t* corners[4] = {
          texel(column.first, row.first), texel(column.second, row.first),
          texel(column.first, row.second), texel(column.second, row.second)};
      const float weights[4] = {(1 - column.weight) * (1 - row.weight),
                                column.weight * (1 - row.weight), (1 - column.weight) * row.weight,
                                column.weight * row.weight};
      for (int channel = 0; channel < 4; ++channel) {
        const ChannelCoding& coding = channel < 3 ? colour : alpha;
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += weights[k] * coding.decode(corners[k][channel]);
        *out++ = coding.encode(sum);
      }
    }
  }
  return level;
}

}  // namespace

std::vector<MipLevel> makeMipLevels(const std::uint8_t* rgba, int width, int height, bool srgb) {
  std::vector<MipLevel> levels;
  if (rgba == nullptr || width <= 0 || height <= 0) return levels;
  const ChannelCoding colour(srgb);
  const ChannelCoding alpha(false);
  LevelView previous{rgba, width, height};
  while (previous.width > 1 || previous.height > 1) {
    levels.push_back(halve(previous, colour, alpha));
    const MipLevel& made = levels.back();
    previous = {made.rgba.data(), made.width, made.height};
  }
  return levels;
}

}  // namespace tindrel::scene
