#pragma once
// Owning handles for OpenGL objects: each deletes its object when it goes, so GPU memory
// follows the C++ lifetime of the mesh or texture it belongs to. They must be created and
// destroyed while the context that made them is current.
#include <epoxy/gl.h>

#include <utility>

namespace tindrel::gl {

template <void (*Delete)(GLuint)>
class GlHandle {
 public:
  GlHandle() = default;
  explicit GlHandle(GLuint id) : id_(id) {}
  ~GlHandle() { reset(); }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;
  GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    if (this != &other) {
      reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset() {
    if (id_ != 0) Delete(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

namespace gl_delete {
inline void buffer(GLuint id) {
  glDeleteBuffers(1, &id);
}
inline void vertexArray(GLuint id) {
  glDeleteVertexArrays(1, &id);
}
inline void texture(GLuint id) {
  glDeleteTextures(1, &id);
}
inline void program(GLuint id) {
  glDeleteProgram(id);
}
inline void framebuffer(GLuint id) {
  glDeleteFramebuffers(1, &id);
}
inline void renderbuffer(GLuint id) {
  glDeleteRenderbuffers(1, &id);
}
}  // namespace gl_delete

using GlBuffer = GlHandle<gl_delete::buffer>;
using GlVertexArray = GlHandle<gl_delete::vertexArray>;
using GlTexture = GlHandle<gl_delete::texture>;
using GlProgram = GlHandle<gl_delete::program>;
using GlFramebuffer = GlHandle<gl_delete::framebuffer>;
using GlRenderbuffer = GlHandle<gl_delete::renderbuffer>;

// A fresh GL object of the handle's kind from its glGen* function.
template <typename Handle, typename Generate>
Handle generated(Generate generate) {
  GLuint id = 0;
  generate(1, &id);
  return Handle(id);
}

inline GlBuffer makeBuffer() {
  return generated<GlBuffer>(glGenBuffers);
}
inline GlVertexArray makeVertexArray() {
  return generated<GlVertexArray>(glGenVertexArrays);
}
inline GlTexture makeTexture() {
  return generated<GlTexture>(glGenTextures);
}
inline GlFramebuffer makeFramebuffer() {
  return generated<GlFramebuffer>(glGenFramebuffers);
}
inline GlRenderbuffer makeRenderbuffer() {
  return generated<GlRenderbuffer>(glGenRenderbuffers);
}

}  // namespace tindrel::gl
