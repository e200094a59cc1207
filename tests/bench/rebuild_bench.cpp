// One full rebuild as a slider step pays for it: the framing engine, the meshes with their
// texture coordinates and outlines, and the upload of every mesh to the GPU.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench_designs.h"
#include "engine/framing.h"
#include "materials/materials_estimate.h"
#include "viewport/camera.h"
#include "viewport/environment_textures.h"
#include "viewport/picture_renderer.h"
#include "viewport/scene_assembly.h"

namespace tindrel::bench {
namespace {

viewport::PictureRenderer* sharedRenderer(std::string& error) {
  static std::unique_ptr<viewport::PictureRenderer> renderer = [&] {
    std::mt19937 rng(1);
    return viewport::PictureRenderer::create(viewport::makeSceneEnvironment(rng), error);
  }();
  return renderer.get();
}

void rebuild(benchmark::State& state, const model::ShedConfig& record) {
  std::string error;
  viewport::PictureRenderer* renderer = sharedRenderer(error);
  if (renderer == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  // Textures are drawn once and the meshes refilled in place, as in the designer.
  viewport::SceneState scene;
  std::vector<viewport::SceneObject> meshes;
  for (auto _ : state) {
    const engine::FramingResult result = engine::buildFraming(record);
    viewport::buildMeshes(result, record, scene, meshes);
    renderer->uploadModel(meshes);  // waits for the GPU
  }
  state.counters["objects"] = static_cast<double>(meshes.size());
}

// One 1400 × 900 frame of the default design on the headless context, read back included:
// the window redraws like this once per display refresh.
void BM_DrawDefaultDesignFrame(benchmark::State& state) {
  std::string error;
  viewport::PictureRenderer* renderer = sharedRenderer(error);
  if (renderer == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  const model::ShedConfig& record = model::DEFAULTS();
  viewport::SceneState scene;
  const auto meshes = viewport::buildMeshes(engine::buildFraming(record), record, scene);
  renderer->uploadModel(meshes);
  viewport::Camera camera;
  viewport::resizeCamera(camera, 1400, 900);
  viewport::fitCameraTarget(camera, meshes);
  for (auto _ : state) {
    const QImage frame = renderer->draw(meshes, camera, 1400, 900);
    benchmark::DoNotOptimize(frame.constBits());
  }
}

void BM_RebuildDefaultDesign(benchmark::State& state) {
  rebuild(state, model::DEFAULTS());
}
void BM_RebuildLargestDesign(benchmark::State& state) {
  rebuild(state, largestDesign());
}

// One step of a value slider on the largest design: the value changes (width 23 ↔ 24, so
// every step really rebuilds), then what the designer's rebuild does for it: framing, meshes,
// the estimate, the upload, and the frame request (a flag the view's loop reads).
void BM_SliderStepLargestDesign(benchmark::State& state) {
  std::string error;
  viewport::PictureRenderer* renderer = sharedRenderer(error);
  if (renderer == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  model::ShedConfig record = largestDesign();
  viewport::SceneState scene;
  bool frameRequested = false;
  int step = 0;
  for (auto _ : state) {
    record["WIDTH"] = 23 + (step++ % 2);
    const engine::FramingResult result = engine::buildFraming(record);
    const auto meshes = viewport::buildMeshes(result, record, scene);
    const materials::MaterialsEstimate estimate =
        materials::calculateMaterials(result.members, record);
    renderer->uploadModel(meshes);
    frameRequested = true;
    benchmark::DoNotOptimize(estimate);
    benchmark::DoNotOptimize(frameRequested);
  }
}

// Real time: the GPU work runs on the driver's own threads.
BENCHMARK(BM_RebuildDefaultDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderStepLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawDefaultDesignFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tindrel::bench
