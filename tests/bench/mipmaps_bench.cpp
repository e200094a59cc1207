// The mip levels of the largest textures, made on the processor each time a texture goes up:
// a 1024 x 1024 sRGB image (shingles, grass) and a plain one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "scene/mip_levels.h"

namespace tindrel::bench {
namespace {

void BM_MipLevels1024(benchmark::State& state) {
  const bool srgb = state.range(0) != 0;
  constexpr int kSize = 1024;
  std::vector<std::uint8_t> image(static_cast<std::size_t>(kSize) * kSize * 4);
  std::mt19937 rng(1);
  for (auto& byte : image) byte = static_cast<std::uint8_t>(rng());
  for (auto _ : state) {
    auto levels = scene::makeMipLevels(image.data(), kSize, kSize, srgb);
    benchmark::DoNotOptimize(levels.data());
  }
}
BENCHMARK(BM_MipLevels1024)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tindrel::bench
