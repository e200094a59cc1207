#pragma once
// A multisampled offscreen framebuffer: the renderer draws into it with antialiasing, then it
// is resolved and read back as a picture.
#include <QImage>

#include "gl/gl_objects.h"

namespace tindrel::gl {

class MultisampleTarget {
 public:
  static constexpr int kWantedSamples = 4;

  // `wantedSamples` 0 draws without multisampling.
  explicit MultisampleTarget(int wantedSamples = kWantedSamples) : wanted_(wantedSamples) {}

  // Sets the size in pixels of the picture drawn next, allocating only when the storage is
  // smaller; needs a current context. The picture is the storage's bottom left corner, and
  // framebuffer() draws there once the viewport is set to width() × height().
  void resize(int width, int height);
  GLuint framebuffer() const { return framebuffer_.id(); }
  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  bool complete() const { return complete_; }

  // Resolves and reads the picture back, top row first, as 8-bit RGBA; a null image when
  // the framebuffer could not be made.
  QImage readBack();
  // Resolves and reads the picture into `image` as opaque 32-bit pixels (QImage's RGB32), top
  // row first, reusing the image's memory when its size already fits; a null image when the
  // framebuffer could not be made.
  void readInto(QImage& image);

 private:
  void allocate(int samples);
  // The framebuffer the picture can be read from: the samples resolved into `resolved_`
  // first when there are any.
  GLuint readableFramebuffer();
  // Reads the picture into `image` in `format`, whose bytes are GL's `layout`.
  void readPixels(QImage& image, QImage::Format format, GLenum layout);

  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
  // Single-sampled copy of a multisampled buffer, which cannot be read or scaled directly.
  GlFramebuffer resolved_;
  GlRenderbuffer resolvedColor_;
  int wanted_ = kWantedSamples;
  int width_ = 0;  // the picture's size, from the storage's bottom left corner
  int height_ = 0;
  int storedWidth_ = 0;
  int storedHeight_ = 0;
  int samples_ = 0;
  bool complete_ = false;
};

}  // namespace tindrel::gl
