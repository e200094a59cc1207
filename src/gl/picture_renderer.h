#pragma once
// Still pictures of a scene without any window: the window's renderer in a headless context.
#include <QImage>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gl/frame_timing.h"
#include "gl/gl_renderer.h"
#include "gl/headless_context.h"
#include "scene/camera.h"
#include "scene/environment.h"
#include "scene/scene_object.h"

namespace tindrel::gl {

class PictureRenderer {
 public:
  // Nothing, with the reason in `error`, when no OpenGL 3.3 context can be had. A `timing`
  // given gets the phases "context" and "shaders".
  static std::unique_ptr<PictureRenderer> create(scene::SceneEnvironment environment,
                                                 std::string& error, FrameTiming* timing = nullptr);
  PictureRenderer(std::unique_ptr<HeadlessContext> context, scene::SceneEnvironment environment);
  ~PictureRenderer();
  PictureRenderer(const PictureRenderer&) = delete;
  PictureRenderer& operator=(const PictureRenderer&) = delete;

  // Uploads a freshly built model and waits until the GPU has it.
  void uploadModel(const std::vector<scene::SceneObject>& objects);
  // Draws `objects` (the list last uploaded, visibility and colours as they are now) from
  // the camera into a width × height picture. The camera's aspect is the caller's business.
  QImage draw(const std::vector<scene::SceneObject>& objects, const scene::Camera& camera,
              int width, int height);

  GlRenderer& renderer() { return *renderer_; }

 private:
  std::unique_ptr<HeadlessContext> context_;
  std::unique_ptr<GlRenderer> renderer_;
};

// The sky and grass with the logo already in the grass: a still picture has no later frame
// in which an asynchronously read logo could appear.
scene::SceneEnvironment makePictureEnvironment(std::mt19937& rng);

}  // namespace tindrel::gl
