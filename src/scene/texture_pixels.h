#pragma once
// A texture as the graphics processor takes it: 8-bit RGBA rows, the image's bottom row first
// (OpenGL's first row is v = 0), with every smaller level minified sampling reads. Converting
// the image and making the levels of a 1024 × 1024 texture takes 10–15 ms, so they are made
// on the thread that paints the texture, and putting it on the GPU is a copy.
#include <QImage>
#include <memory>
#include <vector>

#include "scene/mip_levels.h"

namespace tindrel::scene {

struct TexturePixels {
  std::vector<MipLevel> levels;  // the image itself first, then each half the size, to 1 × 1
};

// Nothing for a null image. `srgb`: the levels average the colours as light.
TexturePixels texturePixels(const QImage& image, bool srgb);

// What a texture's painting thread hands over: the image and its pixels ready to go up
// (shared: taking them from the thread copies no pixels).
struct PaintedTexture {
  QImage image;
  std::shared_ptr<const TexturePixels> pixels;
};

// Made on the painting thread, after the image is drawn.
PaintedTexture paintedTexture(QImage image, bool srgb);

}  // namespace tindrel::scene
