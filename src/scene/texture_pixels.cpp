#include "scene/texture_pixels.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tindrel::scene {

TexturePixels texturePixels(const QImage& image, bool srgb) {
  TexturePixels pixels;
  if (image.isNull()) return pixels;
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
  MipLevel first{rgba.width(), rgba.height(), {}};
  const std::size_t row = static_cast<std::size_t>(first.width) * 4;
  first.rgba.resize(row * static_cast<std::size_t>(first.height));
  for (int y = 0; y < first.height; ++y)
    std::memcpy(first.rgba.data() + row * static_cast<std::size_t>(y), rgba.constScanLine(y), row);
  std::vector<MipLevel> smaller = makeMipLevels(first.rgba.data(), first.width, first.height, srgb);
  pixels.levels.reserve(smaller.size() + 1);
  pixels.levels.push_back(std::move(first));
  std::move(smaller.begin(), smaller.end(), std::back_inserter(pixels.levels));
  return pixels;
}

PaintedTexture paintedTexture(QImage image, bool srgb) {
  auto pixels = std::make_shared<const TexturePixels>(texturePixels(image, srgb));
  return {std::move(image), std::move(pixels)};
}

}  // namespace tindrel::scene
