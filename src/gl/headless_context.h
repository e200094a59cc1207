#pragma once
// An OpenGL 3.3 core context with no window and no display server: EGL on Mesa's surfaceless
// platform. Pictures are drawn into a multisampled offscreen framebuffer and read back.
#include <QImage>
#include <memory>
#include <string>

#include "gl/render_target.h"

namespace tindrel::gl {

class HeadlessContext {
 public:
  // Makes the context current. On failure returns nothing and names the step that failed in
  // `error` (for example when no EGL or Mesa driver is installed).
  static std::unique_ptr<HeadlessContext> create(std::string& error);
  HeadlessContext() = default;  // holds no context; create() makes a usable one
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  bool makeCurrent();
  // Leaves no context current on this thread, so another thread may make this one current.
  void release();
  // Binds a multisampled framebuffer of width × height pixels for drawing and returns it.
  GLuint beginFrame(int width, int height);
  // The frame drawn since beginFrame, top row first.
  QImage readFrame();
  // "renderer string, version string" of the context, for diagnostics.
  std::string description() const;

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
  MultisampleTarget target_;
};

}  // namespace tindrel::gl
