#include "gl/picture_renderer.h"

#include <QtGlobal>

#include "scene/environment_textures.h"

namespace tindrel::gl {

std::unique_ptr<PictureRenderer> PictureRenderer::create(scene::SceneEnvironment environment,
                                                         std::string& error, FrameTiming* timing) {
  auto context = HeadlessContext::create(error);
  if (!context) return nullptr;
  if (const auto reason = GlRenderer::unsupportedReason()) {
    error = "headless OpenGL: " + *reason;
    return nullptr;
  }
  if (timing) timing->mark("context");
  auto renderer = std::make_unique<PictureRenderer>(std::move(context), std::move(environment));
  if (timing) timing->mark("shaders");
  return renderer;
}

PictureRenderer::PictureRenderer(std::unique_ptr<HeadlessContext> context,
                                 scene::SceneEnvironment environment)
    : context_(std::move(context)) {
  context_->makeCurrent();
  renderer_ = std::make_unique<GlRenderer>(std::move(environment));
}

PictureRenderer::~PictureRenderer() {
  context_->makeCurrent();
  renderer_.reset();  // its GL objects go while the context still exists
}

void PictureRenderer::uploadModel(const std::vector<scene::SceneObject>& objects) {
  context_->makeCurrent();
  renderer_->setModel(objects);
  glFinish();
}

QImage PictureRenderer::draw(const std::vector<scene::SceneObject>& objects,
                             const scene::Camera& camera, int width, int height) {
  context_->makeCurrent();
  const GLuint framebuffer = context_->beginFrame(width, height);
  renderer_->draw(objects, camera, width, height, framebuffer);
  QImage picture = context_->readFrame();
  // A GL error here means a picture that may be silently wrong; say so where it is seen.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    qWarning("OpenGL error 0x%04x while drawing a picture", error);
  }
  return picture;
}

scene::SceneEnvironment makePictureEnvironment(std::mt19937& rng) {
  scene::SceneEnvironment environment = scene::makeSceneEnvironment(rng);
  scene::drawLogoOverlay(*environment.ground, scene::loadGrassLogo());
  return environment;
}

}  // namespace tindrel::gl
