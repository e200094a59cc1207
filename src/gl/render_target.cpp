#include "gl/render_target.h"

#include <QtGlobal>
#include <algorithm>

namespace tindrel::gl {

namespace {

GlRenderbuffer makeStorage(GLenum format, int samples, int width, int height) {
  GlRenderbuffer buffer = makeRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
  if (samples > 0) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  return buffer;
}

}  // namespace

void MultisampleTarget::resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  width_ = width;
  height_ = height;
  // A smaller picture is drawn into a corner of the storage there is: allocating costs more
  // than a frame on some machines, and pictures drawn while something moves change size.
  if (framebuffer_ && width <= storedWidth_ && height <= storedHeight_) return;

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  storedWidth_ = std::max(width, storedWidth_);
  storedHeight_ = std::max(height, storedHeight_);
  // A driver that cannot give this size multisampled may still give it without.
  for (const int samples : {std::clamp(maxSamples, 0, wanted_), 0}) {
    allocate(samples);
    if (complete_ || samples == 0) break;
  }
  if (!complete_) qWarning("Offscreen framebuffer of %dx%d pixels is incomplete", width, height);
}

void MultisampleTarget::allocate(int samples) {
  samples_ = samples;
  const int width = storedWidth_;
  const int height = storedHeight_;

  framebuffer_ = makeFramebuffer();
  color_ = makeStorage(GL_RGBA8, samples_, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.id());
  depth_ = makeStorage(GL_DEPTH_COMPONENT24, samples_, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

  resolved_ = GlFramebuffer();
  resolvedColor_ = GlRenderbuffer();
  if (samples_ > 0) {
    resolved_ = makeFramebuffer();
    resolvedColor_ = makeStorage(GL_RGBA8, 0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              resolvedColor_.id());
    complete_ = complete_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLuint MultisampleTarget::readableFramebuffer() {
  if (samples_ == 0) return framebuffer_.id();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.id());
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return resolved_.id();
}

QImage MultisampleTarget::readBack() {
  QImage image;
  readPixels(image, QImage::Format_RGBA8888, GL_RGBA);
  return image;
}

void MultisampleTarget::readInto(QImage& image) {
  // RGB32 keeps each pixel as one 32-bit 0xffRRGGBB word: bytes B, G, R, A in memory on the
  // little-endian machines this runs on, which is GL's BGRA order.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  readPixels(image, QImage::Format_RGB32, GL_BGRA);
}

void MultisampleTarget::readPixels(QImage& image, QImage::Format format, GLenum layout) {
  if (!complete_) {
    image = QImage();
    return;
  }
  if (image.size() != QSize(width_, height_) || image.format() != format) {
    image = QImage(width_, height_, format);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readableFramebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, layout, GL_UNSIGNED_BYTE, image.bits());
  image.mirror();  // GL's rows run bottom-up
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tindrel::gl
