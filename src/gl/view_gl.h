#pragma once
// The window's OpenGL: a headless context with the renderer in it. Loading the driver and
// compiling the shaders take a good part of a second on software OpenGL, so they are done on
// a worker thread while the window is still being built; the window then takes the context
// over on its own thread.
#include <QSize>
#include <future>
#include <memory>
#include <string>

#include "gl/gl_renderer.h"
#include "gl/headless_context.h"
#include "gl/render_target.h"
#include "scene/environment.h"

namespace tindrel::gl {

struct ViewGl {
  ViewGl() = default;
  ~ViewGl();
  ViewGl(const ViewGl&) = delete;
  ViewGl& operator=(const ViewGl&) = delete;

  std::unique_ptr<HeadlessContext> context;
  // Made in `context`; none when `error` says why there is no usable context.
  std::unique_ptr<GlRenderer> renderer;
  std::string error;
  // Where the full picture is drawn and where the cheaper ones are (no multisampling,
  // possibly smaller).
  MultisampleTarget fullTarget;
  MultisampleTarget cheapTarget{0};

  // One picture of the view, with the context current: `objects` drawn at `drawPixels` with
  // the quality's multisampling and read into `picture` (whose memory is reused when its size
  // fits). A picture drawn smaller than the view is scaled up where it is shown: scaling it
  // here would make a software driver compile a program of its own on every start.
  void drawPicture(const std::vector<scene::SceneObject>& objects, const scene::Camera& camera,
                   QSize drawPixels, const FrameQuality& quality, QImage& picture);
};

// Makes the context and the renderer on a worker thread, and the cheap frames' target at
// `firstPixels` (the size of the window's first picture in device pixels): allocating it
// costs milliseconds better spent before the window shows. The context is not current on any
// thread when the result is ready: the taker makes it current where it draws.
std::future<std::unique_ptr<ViewGl>> prepareViewGl(scene::SceneEnvironment environment,
                                                   QSize firstPixels);

}  // namespace tindrel::gl
