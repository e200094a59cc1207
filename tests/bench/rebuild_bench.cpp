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
#include "viewport/frame_quality.h"
#include "viewport/orbit_controls.h"
#include "viewport/picture_renderer.h"
#include "viewport/scene_assembly.h"
#include "viewport/view_gl.h"

namespace tindrel::bench {
namespace {

viewport::PictureRenderer* sharedRenderer(std::string& error) {
  static std::unique_ptr<viewport::PictureRenderer> renderer = [&] {
    std::mt19937 rng(1);
    return viewport::PictureRenderer::create(viewport::makeSceneEnvironment(rng), error);
  }();
  return renderer.get();
}

// The rebuild a slider step on the width pays for: the value changes (23 ↔ 24 ft, so every
// step really rebuilds), then the framing, the meshes and the estimate.
std::vector<viewport::SceneObject> stepWidth(model::ShedConfig& record, viewport::SceneState& scene,
                                             int& step) {
  record["WIDTH"] = 23 + (step++ % 2);
  const engine::FramingResult result = engine::buildFraming(record);
  auto meshes = viewport::buildMeshes(result, record, scene);
  const materials::MaterialsEstimate estimate =
      materials::calculateMaterials(result.members, record);
  benchmark::DoNotOptimize(estimate);
  return meshes;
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
    const auto meshes = stepWidth(record, scene, step);
    renderer->uploadModel(meshes);
    frameRequested = true;
    benchmark::DoNotOptimize(frameRequested);
  }
}

constexpr int kViewWidth = 1400;
constexpr int kViewHeight = 900;

// The window's own OpenGL, made as the window makes it (with the sky and grass drawn at once,
// so every timed frame has its textures), and one of its frames: draw at the quality's
// resolution (multisampled or not), scale into the view-sized picture and read it back.
class WindowFrame {
 public:
  static WindowFrame* shared(std::string& error) {
    static std::unique_ptr<WindowFrame> frame = [&]() -> std::unique_ptr<WindowFrame> {
      std::mt19937 rng(1);
      auto gl = viewport::prepareViewGl(viewport::makePictureEnvironment(rng),
                                        QSize(kViewWidth, kViewHeight))
                    .get();
      if (!gl->renderer) {
        error = gl->error;
        return nullptr;
      }
      return std::make_unique<WindowFrame>(std::move(gl));
    }();
    if (frame) frame->gl_->context->makeCurrent();
    return frame.get();
  }
  explicit WindowFrame(std::unique_ptr<viewport::ViewGl> gl) : gl_(std::move(gl)) {}

  void upload(const std::vector<viewport::SceneObject>& meshes) { gl_->renderer->setModel(meshes); }
  void draw(const std::vector<viewport::SceneObject>& meshes, const viewport::Camera& camera,
            const viewport::FrameQuality& quality) {
    const QSize drawn(static_cast<int>(kViewWidth * quality.resolutionScale),
                      static_cast<int>(kViewHeight * quality.resolutionScale));
    gl_->drawPicture(meshes, camera, drawn, quality, picture_);
    benchmark::DoNotOptimize(picture_.constBits());
  }

 private:
  std::unique_ptr<viewport::ViewGl> gl_;
  QImage picture_;
};

// One frame of orbiting the largest design at 1400 × 900: the camera turns a little each
// frame, as under a drag. Argument 0 draws the full frame, 100, 50 and 40 (the lowest the
// window goes) the cheap one at that percentage of the resolution.
void BM_OrbitFrameLargestDesign(benchmark::State& state) {
  std::string error;
  WindowFrame* frame = WindowFrame::shared(error);
  if (frame == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  const model::ShedConfig record = largestDesign();
  viewport::SceneState scene;
  const auto meshes = viewport::buildMeshes(engine::buildFraming(record), record, scene);
  frame->upload(meshes);
  viewport::Camera camera;
  viewport::resizeCamera(camera, kViewWidth, kViewHeight);
  viewport::fitCameraTarget(camera, meshes);
  viewport::OrbitControls controls(camera);
  viewport::FrameQuality quality;
  if (state.range(0) > 0) {
    quality = {.multisample = false,
               .anisotropic = false,
               .resolutionScale = static_cast<double>(state.range(0)) / 100};
  }
  frame->draw(meshes, camera, quality);  // textures uploaded before timing
  for (auto _ : state) {
    controls.rotateBy(4, 0, kViewHeight);
    controls.update();
    frame->draw(meshes, camera, quality);
  }
}

// A slider step until its picture is drawn: the step above, then the cheap frame the window
// draws while a value is dragged (multisampling and anisotropic filtering off) at the
// argument's percentage of the resolution; 0 draws the full frame, as every frame was before.
void BM_SliderStepToPictureLargestDesign(benchmark::State& state) {
  std::string error;
  WindowFrame* frame = WindowFrame::shared(error);
  if (frame == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  model::ShedConfig record = largestDesign();
  viewport::SceneState scene;
  viewport::Camera camera;
  viewport::resizeCamera(camera, kViewWidth, kViewHeight);
  viewport::FrameQuality quality;
  if (state.range(0) > 0) {
    quality = {.multisample = false,
               .anisotropic = false,
               .resolutionScale = static_cast<double>(state.range(0)) / 100};
  }
  int step = 0;
  for (auto _ : state) {
    const auto meshes = stepWidth(record, scene, step);
    frame->upload(meshes);
    viewport::fitCameraTarget(camera, meshes);
    frame->draw(meshes, camera, quality);
  }
}

// Real time: the GPU work runs on the driver's own threads.
BENCHMARK(BM_RebuildDefaultDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderStepLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawDefaultDesignFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitFrameLargestDesign)
    ->Arg(0)
    ->Arg(100)
    ->Arg(50)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SliderStepToPictureLargestDesign)
    ->Arg(0)
    ->Arg(100)
    ->Arg(50)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tindrel::bench
