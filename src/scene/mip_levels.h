#pragma once
// The smaller copies of a texture that minified sampling reads, made on the processor (on the
// thread that painted the texture, see texture_pixels.h).
// Asking the driver for them (glGenerateMipmap) makes a software driver compile a program of
// its own on every start, ≈45 ms per texture format, which would fall on the first frames.
#include <cstdint>
#include <vector>

namespace tindrel::scene {

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows of width × 4 bytes, no padding
};

// Levels 1, 2, … down to 1 × 1 of an RGBA image (level 0 is the image itself), each half the
// size of the one before (rounded down, at least 1), as OpenGL sizes them. Each texel is the
// previous level read with a bilinear filter at its centre — for even sizes the mean of the
// 2 × 2 texels it covers, as a graphics processor makes them. With `srgb` the colour channels
// are averaged as light (decoded, averaged, encoded again); alpha is always linear.
std::vector<MipLevel> makeMipLevels(const std::uint8_t* rgba, int width, int height, bool srgb);

}  // namespace tindrel::scene
