#pragma once
// A vertex buffer with its vertex array, kept from one model to the next: refilled in place and
// grown only when new contents outgrow it, so a rebuild makes no new GL objects and, once the
// buffers are large enough, no new GPU memory.
//
// The context that made a mesh must be current for every call.
#include <cstddef>
#include <span>

#include "gl/gl_objects.h"

namespace tindrel::gl {

enum class VertexLayout {
  surface,   // position 3, normal 3, uv 2
  line,      // position 3
  wideLine,  // one instance per segment: its two ends, 3 floats each
};

inline constexpr int kSurfaceStride = 8;  // floats per surface vertex

struct GpuMesh {
  GlVertexArray vertexArray;
  GlBuffer vertices;
  VertexLayout layout = VertexLayout::surface;
  std::size_t capacity = 0;  // bytes the buffer has room for
  GLsizei vertexCount = 0;   // vertices, or instances for wide lines
};

// An empty mesh whose vertex array reads its buffer as `layout` says.
GpuMesh makeMesh(VertexLayout layout);
// Points the mesh's vertex array at its buffer as `layout` says (a slot reused for another
// kind of object).
void setLayout(GpuMesh& mesh, VertexLayout layout);
// Replaces the mesh's vertices with `data` (`count` vertices or instances): written over the
// old ones when they fit, into a larger buffer with some room to spare when they do not.
void fill(GpuMesh& mesh, std::span<const float> data, GLsizei count);

}  // namespace tindrel::gl
