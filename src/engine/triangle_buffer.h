#pragma once
// Triangles of one part name: 9 floats per triangle (x, y, z of three vertices), in feet.
#include <cstddef>
#include <vector>

namespace tindrel::engine {

class TriangleBuffer {
 public:
  // Appends a chunk of `count` floats and returns where to write them. Every primitive call
  // adds exactly one chunk, so the chunks are laid end to end as they are added.
  float* add(std::size_t count) {
    const std::size_t at = floats_.size();
    floats_.resize(at + count);
    ++chunks_;
    return floats_.data() + at;
  }
  std::size_t total() const { return floats_.size(); }
  std::size_t chunkCount() const { return chunks_; }
  // The chunks end to end, in the order added. Leaves the buffer empty.
  std::vector<float> merge() {
    chunks_ = 0;
    return std::move(floats_);
  }

 private:
  std::vector<float> floats_;
  std::size_t chunks_ = 0;
};

}  // namespace tindrel::engine
