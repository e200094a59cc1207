#include "viewport/mipmaps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tindrel::viewport {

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

float srgbToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float linearToSrgb(float c) {
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Byte to the value averaged, per channel kind: light for sRGB colour, the byte otherwise.
struct Decoder {
  std::array<float, 256> colour{};
  std::array<float, 256> plain{};
  explicit Decoder(bool srgb) {
    for (int i = 0; i < 256; ++i) {
      plain[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
      colour[static_cast<std::size_t>(i)] = srgb ? srgbToLinear(plain[static_cast<std::size_t>(i)])
                                                 : plain[static_cast<std::size_t>(i)];
    }
  }
};

std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A level to read from without owning it: the caller's image or the level made before.
struct LevelView {
  const std::uint8_t* rgba;
  int width;
  int height;
};

MipLevel halve(LevelView source, const Decoder& decoder, bool srgb) {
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
        const auto& table = channel < 3 ? decoder.colour : decoder.plain;
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += weights[k] * table[corners[k][channel]];
        *out++ = toByte(srgb && channel < 3 ? linearToSrgb(sum) : sum);
      }
    }
  }
  return level;
}

}  // namespace

std::vector<MipLevel> makeMipLevels(const std::uint8_t* rgba, int width, int height, bool srgb) {
  std::vector<MipLevel> levels;
  if (rgba == nullptr || width <= 0 || height <= 0) return levels;
  const Decoder decoder(srgb);
  LevelView previous{rgba, width, height};
  while (previous.width > 1 || previous.height > 1) {
    levels.push_back(halve(previous, decoder, srgb));
    const MipLevel& made = levels.back();
    previous = {made.rgba.data(), made.width, made.height};
  }
  return levels;
}

}  // namespace tindrel::viewport
