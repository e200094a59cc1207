#include "viewport/textures.h"

namespace tindrel::viewport {

TexturePtr makeSidingTexture(std::string_view, std::mt19937&) {
  return std::make_shared<TextureImage>();
}
TexturePtr makeShingleTexture(std::string_view, std::mt19937&) {
  return std::make_shared<TextureImage>();
}
TexturePtr makeWoodTexture(std::string_view, std::mt19937&) {
  return std::make_shared<TextureImage>();
}

TextureCache::TextureCache() : rng_(std::random_device{}()) {}
TextureCache::TextureCache(std::uint32_t seed) : rng_(seed) {}

TexturePtr TextureCache::getSidingTexture(const model::ShedConfig&) {
  if (!siding_) siding_ = makeSidingTexture(kDefaultSidingColor, rng_);
  return siding_;
}
TexturePtr TextureCache::getShingleTexture(const model::ShedConfig&) {
  if (!shingle_) shingle_ = makeShingleTexture(kDefaultShingleColor, rng_);
  return shingle_;
}
TexturePtr TextureCache::getWoodTexture() {
  if (!wood_) wood_ = makeWoodTexture(kLumberColor, rng_);
  return wood_;
}
void TextureCache::invalidateTextures() {
  siding_.reset();
  sidingKey_.clear();
  shingle_.reset();
  shingleKey_.clear();
  wood_.reset();
}

}  // namespace tindrel::viewport
