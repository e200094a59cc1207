#include "gl/view_gl.h"

#include "gl/render_target.h"
#include "scene/camera.h"

namespace tindrel::gl {

namespace {

// One small frame drawn as the window's first one is, with the kinds of drawing the pictures
// use (opaque and see-through surfaces, solid and faint outlines, the ground and the sky), read
// back as the window reads its pictures: the driver compiles its variants of the programs
// here, while the window is being built.
void warmUp(GlRenderer& renderer) {
  scene::SceneObject wall;
  wall.positions = {0, 0, 0, 8, 0, 0, 0, 0, 8};
  wall.normals = {0, -1, 0, 0, -1, 0, 0, -1, 0};
  scene::SceneObject glass = wall;
  glass.material.kind = scene::MaterialKind::glass;
  glass.material.transparent = true;
  glass.material.opacity = 0.3f;
  glass.material.depthWrite = false;
  glass.renderOrder = 999;
  scene::SceneObject edges;
  edges.kind = scene::ObjectKind::outline;
  edges.positions = {0, 0, 0, 8, 0, 0};
  // Faint lines blend, as every line does in a picture drawn smaller than the view.
  scene::SceneObject faintEdges = edges;
  faintEdges.lineOpacity = 0.5f;
  const std::vector<scene::SceneObject> scene{wall, edges, glass, faintEdges};
  renderer.setModel(scene);
  constexpr int kWidth = 64;
  constexpr int kHeight = 40;
  scene::Camera camera;
  scene::resizeCamera(camera, kWidth, kHeight);
  scene::fitCameraTarget(camera, scene);
  // As the window's first frame is drawn.
  MultisampleTarget target(0);
  target.resize(kWidth, kHeight);
  renderer.draw(scene, camera, kWidth, kHeight, target.framebuffer(), AdaptiveQuality::first());
  QImage picture;
  target.readInto(picture);
  renderer.setModel({});
}

}  // namespace

ViewGl::~ViewGl() {
  if (!context) return;
  context->makeCurrent();
  // The GL objects go while the context is current.
  fullTarget = MultisampleTarget();
  cheapTarget = MultisampleTarget(0);
  renderer.reset();
}

void ViewGl::drawPicture(const std::vector<scene::SceneObject>& objects,
                         const scene::Camera& camera, QSize drawPixels, const FrameQuality& quality,
                         QImage& picture) {
  MultisampleTarget& target = quality.multisample ? fullTarget : cheapTarget;
  target.resize(drawPixels.width(), drawPixels.height());
  renderer->draw(objects, camera, target.width(), target.height(), target.framebuffer(), quality);
  target.readInto(picture);
}

std::future<std::unique_ptr<ViewGl>> prepareViewGl(scene::SceneEnvironment environment,
                                                   QSize firstPixels) {
  return std::async(std::launch::async,
                    [environment = std::move(environment), firstPixels]() mutable {
                      auto gl = std::make_unique<ViewGl>();
                      gl->context = HeadlessContext::create(gl->error);
                      if (!gl->context) return gl;
                      if (const auto reason = GlRenderer::unsupportedReason()) {
                        gl->error = *reason;
                      } else {
                        gl->renderer = std::make_unique<GlRenderer>(std::move(environment));
                        warmUp(*gl->renderer);
                        if (!firstPixels.isEmpty())
                          gl->cheapTarget.resize(firstPixels.width(), firstPixels.height());
                      }
                      gl->context->release();
                      return gl;
                    });
}

}  // namespace tindrel::gl
