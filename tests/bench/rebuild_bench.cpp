// One full rebuild as a slider step pays for it: the framing engine, the meshes with their
// texture coordinates and outlines, the structural check with its tint, and the upload of
// every mesh to the GPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "allocation_count.h"
#include "bench_designs.h"
#include "engine/framing.h"
#include "gl/frame_quality.h"
#include "gl/picture_renderer.h"
#include "gl/view_gl.h"
#include "scene/camera.h"
#include "scene/environment_textures.h"
#include "scene/orbit_controls.h"
#include "scene/scene_assembly.h"
#include "scene/structure_tint.h"
#include "structure/structure_check.h"

namespace tindrel::bench {
namespace {

gl::PictureRenderer* sharedRenderer(std::string& error) {
  static std::unique_ptr<gl::PictureRenderer> renderer = [&] {
    std::mt19937 rng(1);
    return gl::PictureRenderer::create(scene::makeSceneEnvironment(rng), error);
  }();
  return renderer.get();
}

// The rebuild a slider step on the width pays for: the value changes (23 ↔ 24 ft, so every
// step really rebuilds), then the framing, the meshes (refilled in place, as the designer
// keeps them) and the structural check with its tint.
void stepWidth(model::ShedConfig& record, scene::SceneState& scene,
               std::vector<scene::SceneObject>& meshes, int& step) {
  record["WIDTH"] = 23 + (step++ % 2);
  const engine::FramingResult result = engine::buildFraming(record);
  scene::buildMeshes(result, record, scene, meshes);
  scene::tintStructure(meshes, structure::checkStructure(record), scene.spareObjects);
}

// The largest design with 2x4 rafters at 24 in under 40 psf of ground snow: every rafter
// fails, so the tint moves the most triangles.
model::ShedConfig largestFailingDesign() {
  model::ShedConfig record = largestDesign();
  record["RAFTER_SIZE"] = "2x4";
  record["RAFTER_SPACING"] = 24;
  record["GROUND_SNOW_LOAD"] = 40;
  return record;
}

// What the structural check adds to each rebuild: the check of the record, then its tint on
// the meshes the rebuild made. The meshes are copied afresh before each run, outside the
// measured time (manual timing: pausing the benchmark's own timer costs more than the tint).
// The target is at most 50 µs on the largest design.
void checkAndTint(benchmark::State& state, const model::ShedConfig& record) {
  scene::SceneState scene;
  const std::vector<scene::SceneObject> built =
      scene::buildMeshes(engine::buildFraming(record), record, scene);
  std::vector<scene::SceneObject> meshes;
  std::size_t tinted = 0;
  for (auto _ : state) {
    meshes = built;
    const auto start = std::chrono::steady_clock::now();
    const structure::StructureCheck check = structure::checkStructure(record);
    tinted = scene::tintStructure(meshes, check);
    benchmark::DoNotOptimize(meshes.data());
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["tinted_triangles"] = static_cast<double>(tinted);
}

void rebuild(benchmark::State& state, const model::ShedConfig& record) {
  std::string error;
  gl::PictureRenderer* renderer = sharedRenderer(error);
  if (renderer == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  // Textures are drawn once and the meshes refilled in place, as in the designer.
  scene::SceneState scene;
  std::vector<scene::SceneObject> meshes;
  for (auto _ : state) {
    const engine::FramingResult result = engine::buildFraming(record);
    scene::buildMeshes(result, record, scene, meshes);
    scene::tintStructure(meshes, structure::checkStructure(record), scene.spareObjects);
    renderer->uploadModel(meshes);  // waits for the GPU
  }
  state.counters["objects"] = static_cast<double>(meshes.size());
}

// One 1400 × 900 frame of the default design on the headless context, read back included:
// the window redraws like this once per display refresh.
void BM_DrawDefaultDesignFrame(benchmark::State& state) {
  std::string error;
  gl::PictureRenderer* renderer = sharedRenderer(error);
  if (renderer == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  const model::ShedConfig& record = model::DEFAULTS();
  scene::SceneState scene;
  const auto meshes = scene::buildMeshes(engine::buildFraming(record), record, scene);
  renderer->uploadModel(meshes);
  scene::Camera camera;
  scene::resizeCamera(camera, 1400, 900);
  scene::fitCameraTarget(camera, meshes);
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
void BM_RebuildLargestGambrelDesign(benchmark::State& state) {
  rebuild(state, largestGambrelDesign());
}

void BM_CheckAndTintDefaultDesign(benchmark::State& state) {
  checkAndTint(state, model::DEFAULTS());
}
void BM_CheckAndTintLargestDesign(benchmark::State& state) {
  checkAndTint(state, largestDesign());
}
void BM_CheckAndTintLargestGambrelDesign(benchmark::State& state) {
  checkAndTint(state, largestGambrelDesign());
}
void BM_CheckAndTintLargestFailingDesign(benchmark::State& state) {
  checkAndTint(state, largestFailingDesign());
}

// One step of a value slider on the largest design: the value changes (width 23 ↔ 24, so
// every step really rebuilds), then what the designer's rebuild does for it: framing, meshes,
// the check and its tint, the upload, and the frame request (a flag the view's loop reads).
void BM_SliderStepLargestDesign(benchmark::State& state) {
  std::string error;
  gl::PictureRenderer* renderer = sharedRenderer(error);
  if (renderer == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  model::ShedConfig record = largestDesign();
  scene::SceneState scene;
  std::vector<scene::SceneObject> meshes;
  bool frameRequested = false;
  int step = 0;
  for (auto _ : state) {
    stepWidth(record, scene, meshes, step);
    renderer->uploadModel(meshes);
    frameRequested = true;
    benchmark::DoNotOptimize(frameRequested);
  }
}

// The heap allocations of one slider step once the drag has warmed up (both widths seen),
// per stage: the engine's framing, the structural check, the scene (meshes, outlines, tint)
// and the upload. The time is the counting's; the counters are the figures.
void sliderStepAllocations(benchmark::State& state, model::ShedConfig record) {
  std::string error;
  gl::PictureRenderer* renderer = sharedRenderer(error);
  if (renderer == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return;
  }
  scene::SceneState scene;
  std::vector<scene::SceneObject> meshes;
  std::array<std::uint64_t, 4> counted{};  // engine, check, scene, upload
  int step = 0;
  std::uint64_t steps = 0;
  const auto stepOnce = [&](bool count) {
    record["WIDTH"] = 23 + (step++ % 2);
    std::uint64_t mark = allocationsOnThisThread();
    const auto stage = [&](std::size_t i) {
      const std::uint64_t now = allocationsOnThisThread();
      if (count) counted[i] += now - mark;
      mark = now;
    };
    const engine::FramingResult result = engine::buildFraming(record);
    stage(0);
    const structure::StructureCheck check = structure::checkStructure(record);
    stage(1);
    scene::buildMeshes(result, record, scene, meshes);
    scene::tintStructure(meshes, check, scene.spareObjects);
    stage(2);
    renderer->uploadModel(meshes);
    stage(3);
  };
  for (int warm = 0; warm < 4; ++warm) stepOnce(false);
  for (auto _ : state) {
    stepOnce(true);
    ++steps;
  }
  const auto per = [&](std::uint64_t n) {
    return static_cast<double>(n) / std::max<std::uint64_t>(1, steps);
  };
  state.counters["engine_allocs"] = per(counted[0]);
  state.counters["check_allocs"] = per(counted[1]);
  state.counters["scene_allocs"] = per(counted[2]);
  state.counters["upload_allocs"] = per(counted[3]);
}

void BM_SliderStepAllocationsDefaultDesign(benchmark::State& state) {
  sliderStepAllocations(state, model::DEFAULTS());
}
void BM_SliderStepAllocationsLargestDesign(benchmark::State& state) {
  sliderStepAllocations(state, largestDesign());
}
void BM_SliderStepAllocationsLargestFailingDesign(benchmark::State& state) {
  sliderStepAllocations(state, largestFailingDesign());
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
      auto gl =
          gl::prepareViewGl(gl::makePictureEnvironment(rng), QSize(kViewWidth, kViewHeight)).get();
      if (!gl->renderer) {
        error = gl->error;
        return nullptr;
      }
      return std::make_unique<WindowFrame>(std::move(gl));
    }();
    if (frame) frame->gl_->context->makeCurrent();
    return frame.get();
  }
  explicit WindowFrame(std::unique_ptr<gl::ViewGl> gl) : gl_(std::move(gl)) {}

  void upload(const std::vector<scene::SceneObject>& meshes) { gl_->renderer->setModel(meshes); }
  void draw(const std::vector<scene::SceneObject>& meshes, const scene::Camera& camera,
            const gl::FrameQuality& quality) {
    const QSize drawn(static_cast<int>(kViewWidth * quality.resolutionScale),
                      static_cast<int>(kViewHeight * quality.resolutionScale));
    gl_->drawPicture(meshes, camera, drawn, quality, picture_);
    benchmark::DoNotOptimize(picture_.constBits());
  }

 private:
  std::unique_ptr<gl::ViewGl> gl_;
  QImage picture_;
};

// The window's OpenGL with the largest design uploaded and the opening camera aimed at it, or
// none (the benchmark skipped) without headless OpenGL.
struct LargestDesignInView {
  WindowFrame* frame;
  std::vector<scene::SceneObject> meshes;
  scene::Camera camera;
};

std::optional<LargestDesignInView> largestDesignInView(benchmark::State& state) {
  std::string error;
  WindowFrame* frame = WindowFrame::shared(error);
  if (frame == nullptr) {
    state.SkipWithError(("no headless OpenGL: " + error).c_str());
    return std::nullopt;
  }
  const model::ShedConfig record = largestDesign();
  scene::SceneState scene;
  LargestDesignInView view{
      frame, scene::buildMeshes(engine::buildFraming(record), record, scene), {}};
  frame->upload(view.meshes);
  scene::resizeCamera(view.camera, kViewWidth, kViewHeight);
  scene::fitCameraTarget(view.camera, view.meshes);
  return view;
}

// One frame of orbiting the largest design at 1400 × 900: the camera turns a little each
// frame, as under a drag. Argument 0 draws the full frame, 100, 50 and 40 (the lowest the
// window goes) the cheap one at that percentage of the resolution.
void BM_OrbitFrameLargestDesign(benchmark::State& state) {
  auto view = largestDesignInView(state);
  if (!view) return;
  auto& [frame, meshes, camera] = *view;
  scene::OrbitControls controls(camera);
  gl::FrameQuality quality;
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

// The settled picture of the largest design at 1400 × 900: the full frame (multisampled,
// anisotropic filtering) the window draws when nothing moves, from the opening camera.
void BM_SettledFrameLargestDesign(benchmark::State& state) {
  auto view = largestDesignInView(state);
  if (!view) return;
  auto& [frame, meshes, camera] = *view;
  frame->draw(meshes, camera, gl::FrameQuality::full());  // textures uploaded before timing
  for (auto _ : state) frame->draw(meshes, camera, gl::FrameQuality::full());
}

// The 90th percentile of orbit frames on the largest design at 1400 × 900, each iteration a
// drag of 20 frames drawn with the quality the window's rule picks while moving (it lowers
// the resolution when frames are slow; the counter `scale` is where it ended).
void BM_OrbitFramesP90LargestDesign(benchmark::State& state) {
  auto view = largestDesignInView(state);
  if (!view) return;
  auto& [frame, meshes, camera] = *view;
  scene::OrbitControls controls(camera);
  gl::AdaptiveQuality adaptive;
  frame->draw(meshes, camera, gl::FrameQuality::full());  // textures uploaded before timing
  constexpr std::size_t kFrames = 20;
  std::array<double, kFrames> seconds{};
  for (auto _ : state) {
    for (double& took : seconds) {
      const gl::FrameQuality quality = adaptive.next(true);
      const auto start = std::chrono::steady_clock::now();
      controls.rotateBy(4, 0, kViewHeight);
      controls.update();
      frame->draw(meshes, camera, quality);
      took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      adaptive.recordFrame(quality, took * 1000);
    }
    std::sort(seconds.begin(), seconds.end());
    state.SetIterationTime(seconds[kFrames * 9 / 10 - 1]);
  }
  state.counters["scale"] = adaptive.resolutionScale();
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
  scene::SceneState scene;
  scene::Camera camera;
  scene::resizeCamera(camera, kViewWidth, kViewHeight);
  gl::FrameQuality quality;
  if (state.range(0) > 0) {
    quality = {.multisample = false,
               .anisotropic = false,
               .resolutionScale = static_cast<double>(state.range(0)) / 100};
  }
  std::vector<scene::SceneObject> meshes;
  int step = 0;
  for (auto _ : state) {
    stepWidth(record, scene, meshes, step);
    frame->upload(meshes);
    scene::fitCameraTarget(camera, meshes);
    frame->draw(meshes, camera, quality);
  }
}

// Real time: the GPU work runs on the driver's own threads.
BENCHMARK(BM_RebuildDefaultDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildLargestGambrelDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderStepLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderStepAllocationsDefaultDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderStepAllocationsLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderStepAllocationsLargestFailingDesign)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CheckAndTintDefaultDesign)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_CheckAndTintLargestDesign)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_CheckAndTintLargestGambrelDesign)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_CheckAndTintLargestFailingDesign)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_DrawDefaultDesignFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitFrameLargestDesign)
    ->Arg(0)
    ->Arg(100)
    ->Arg(50)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SettledFrameLargestDesign)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OrbitFramesP90LargestDesign)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_SliderStepToPictureLargestDesign)
    ->Arg(0)
    ->Arg(100)
    ->Arg(50)
    ->Arg(40)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tindrel::bench
