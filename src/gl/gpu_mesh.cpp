#include "gl/gpu_mesh.h"

namespace tindrel::gl {

namespace {

void pointAttribute(GLuint index, int floats, int strideFloats, int offsetFloats) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(
      index, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(strideFloats * sizeof(float)),
      reinterpret_cast<const void*>(static_cast<std::size_t>(offsetFloats) * sizeof(float)));
}

}  // namespace

GpuMesh makeMesh(VertexLayout layout) {
  GpuMesh mesh;
  mesh.vertexArray = makeVertexArray();
  mesh.vertices = makeBuffer();
  setLayout(mesh, layout);
  return mesh;
}

void setLayout(GpuMesh& mesh, VertexLayout layout) {
  mesh.layout = layout;
  glBindVertexArray(mesh.vertexArray.id());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
  for (GLuint index = 0; index < 3; ++index) {
    glDisableVertexAttribArray(index);
    glVertexAttribDivisor(index, 0);
  }
  switch (layout) {
    case VertexLayout::surface:
      pointAttribute(0, 3, kSurfaceStride, 0);
      pointAttribute(1, 3, kSurfaceStride, 3);
      pointAttribute(2, 2, kSurfaceStride, 6);
      break;
    case VertexLayout::line:
      pointAttribute(0, 3, 3, 0);
      break;
    case VertexLayout::wideLine:
      for (GLuint end = 0; end < 2; ++end) {
        pointAttribute(end, 3, 6, static_cast<int>(end) * 3);
        glVertexAttribDivisor(end, 1);
      }
      break;
  }
  glBindVertexArray(0);
}

void fill(GpuMesh& mesh, std::span<const float> data, GLsizei count) {
  const std::size_t bytes = data.size_bytes();
  mesh.vertexCount = count;
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
  if (bytes > mesh.capacity) {
    // A quarter to spare: a value dragged back and forth grows a part a little each way.
    mesh.capacity = bytes + bytes / 4;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace tindrel::gl
