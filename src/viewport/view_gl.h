#pragma once
// The window's OpenGL: a headless context with the renderer in it. Loading the driver and
// compiling the shaders take a good part of a second on software OpenGL, so they are done on
// a worker thread while the window is still being built; the window then takes the context
// over on its own thread.
#include <QSize>
#include <future>
#include <memory>
#include <string>

#include "viewport/environment.h"
#include "viewport/gl_renderer.h"
#include "viewport/headless_context.h"
#include "viewport/render_target.h"

namespace tindrel::viewport {

struct ViewGl {
  ViewGl() = default;
  ~ViewGl();
  ViewGl(const ViewGl&) = delete;
  ViewGl& operator=(const ViewGl&) = delete;

  std::unique_ptr<HeadlessContext> context;
  // Made in `context`; none when `error` says why there is no usable context.
  std::unique_ptr<GlRenderer> renderer;
  std::string error;
  // Where the full picture is drawn, where the cheaper ones are (no multisampling, possibly
  // smaller), and the picture at the view's size that is read back.
  MultisampleTarget fullTarget;
  MultisampleTarget cheapTarget{0};
  MultisampleTarget present{0, false};

  // One picture of the view, with the context current: `objects` drawn at `drawPixels` with
  // the quality's multisampling, scaled to `viewPixels` and read into `picture` (whose memory
  // is reused when its size fits).
  void drawPicture(const std::vector<SceneObject>& objects, const Camera& camera,
                   QSize drawPixels, QSize viewPixels, const FrameQuality& quality,
                   QImage& picture);
};

// Makes the context and the renderer on a worker thread, and the drawing targets at
// `expectedPixels` (the view's expected size in device pixels): allocating them costs tens
// of milliseconds, better spent before the window shows. The context is not current on any
// thread when the result is ready: the taker makes it current where it draws.
std::future<std::unique_ptr<ViewGl>> prepareViewGl(SceneEnvironment environment,
                                                   QSize expectedPixels);

}  // namespace tindrel::viewport
