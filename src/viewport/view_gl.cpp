#include "viewport/view_gl.h"

#include "viewport/camera.h"
#include "viewport/render_target.h"

namespace tindrel::viewport {

namespace {

// One small frame of each quality with the kinds of drawing the pictures use (opaque and
// see-through surfaces, outlines, the ground and the sky), read back as the window reads its
// pictures: the driver compiles its variants of the programs here, while the window is being
// built, rather than in the window's first frames.
void warmUp(GlRenderer& renderer) {
  SceneObject wall;
  wall.positions = {0, 0, 0, 8, 0, 0, 0, 0, 8};
  wall.normals = {0, -1, 0, 0, -1, 0, 0, -1, 0};
  SceneObject glass = wall;
  glass.material.kind = MaterialKind::glass;
  glass.material.transparent = true;
  glass.material.opacity = 0.3f;
  glass.material.depthWrite = false;
  glass.renderOrder = 999;
  SceneObject edges;
  edges.kind = ObjectKind::outline;
  edges.positions = {0, 0, 0, 8, 0, 0};
  const std::vector<SceneObject> scene{wall, edges, glass};
  renderer.setModel(scene);
  constexpr int kWidth = 64;
  constexpr int kHeight = 40;
  Camera camera;
  resizeCamera(camera, kWidth, kHeight);
  fitCameraTarget(camera, scene);
  FrameQuality cheap;
  cheap.multisample = false;
  cheap.anisotropic = false;
  MultisampleTarget present(0);
  present.resize(kWidth, kHeight);
  QImage picture;
  for (const FrameQuality& quality : {cheap}) {
    MultisampleTarget target(quality.multisample ? MultisampleTarget::kWantedSamples : 0);
    target.resize(kWidth, kHeight);
    renderer.draw(scene, camera, kWidth, kHeight, target.framebuffer(), quality);
    target.resolveTo(present.framebuffer(), kWidth, kHeight);
    present.readInto(picture);
  }
  renderer.setModel({});
}

}  // namespace

ViewGl::~ViewGl() {
  if (!context) return;
  context->makeCurrent();
  // The GL objects go while the context is current.
  fullTarget = MultisampleTarget();
  cheapTarget = MultisampleTarget(0);
  present = MultisampleTarget(0, false);
  renderer.reset();
}

void ViewGl::drawPicture(const std::vector<SceneObject>& objects, const Camera& camera,
                         QSize drawPixels, QSize viewPixels, const FrameQuality& quality,
                         QImage& picture) {
  MultisampleTarget& target = quality.multisample ? fullTarget : cheapTarget;
  target.resize(drawPixels.width(), drawPixels.height());
  renderer->draw(objects, camera, target.width(), target.height(), target.framebuffer(),
                 quality);
  present.resize(viewPixels.width(), viewPixels.height());
  target.resolveTo(present.framebuffer(), present.width(), present.height());
  present.readInto(picture);
}

std::future<std::unique_ptr<ViewGl>> prepareViewGl(SceneEnvironment environment,
                                                   QSize expectedPixels) {
  return std::async(std::launch::async, [environment = std::move(environment),
                                         expectedPixels]() mutable {
    auto gl = std::make_unique<ViewGl>();
    gl->context = HeadlessContext::create(gl->error);
    if (!gl->context) return gl;
    if (const auto reason = GlRenderer::unsupportedReason()) {
      gl->error = *reason;
    } else {
      gl->renderer = std::make_unique<GlRenderer>(std::move(environment));
      warmUp(*gl->renderer);
      if (!expectedPixels.isEmpty()) {
        for (MultisampleTarget* target : {&gl->cheapTarget, &gl->present})
          target->resize(expectedPixels.width(), expectedPixels.height());
      }
    }
    gl->context->release();
    return gl;
  });
}

}  // namespace tindrel::viewport
