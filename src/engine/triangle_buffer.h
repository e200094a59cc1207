#pragma once
// Triangles of one part name: 9 floats per triangle (x, y, z of three vertices), in feet.
#include <cstddef>
#include <memory>
#include <vector>

namespace tindrel::engine {

class TriangleBuffer {
 public:
  // Appends a chunk of `count` floats and returns where to write them. Every primitive call
  // adds exactly one chunk, so the chunks are laid end to end as they are added. A chunk
  // the buffer does not keep (see below) is written to scratch space and dropped.
  float* add(std::size_t count) {
    if (!keep_ || (allowance_ && *allowance_ < count)) {
      dropped_ += count;
      if (scratch_.size() < count) scratch_.resize(count);
      return scratch_.data();
    }
    if (allowance_) *allowance_ -= count;
    const std::size_t at = floats_.size();
    floats_.resize(at + count);
    ++chunks_;
    return floats_.data() + at;
  }
  std::size_t total() const { return floats_.size(); }
  std::size_t chunkCount() const { return chunks_; }
  // Floats that were asked for but not kept.
  std::size_t dropped() const { return dropped_; }
  // The chunks end to end, in the order added. Leaves the buffer empty.
  std::vector<float> merge() {
    chunks_ = 0;
    return std::move(floats_);
  }

  // The buffers of one build share one allowance of floats: the last guard against a build
  // that would exhaust memory, should an estimate ahead of it ever fall short.
  void shareAllowance(std::shared_ptr<std::size_t> remaining) { allowance_ = std::move(remaining); }
  // For builds that want only the cut list: nothing is kept.
  void keepNothing() { keep_ = false; }

 private:
  std::vector<float> floats_;
  std::size_t chunks_ = 0;
  std::size_t dropped_ = 0;
  bool keep_ = true;
  std::shared_ptr<std::size_t> allowance_;
  std::vector<float> scratch_;
};

}  // namespace tindrel::engine
