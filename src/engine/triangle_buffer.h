#pragma once
// Triangles of one part name: 9 floats per triangle (x, y, z of three vertices), in feet.
#include <cstddef>
#include <vector>

namespace tindrel::engine {

class TriangleBuffer {
 public:
  // Appends a chunk of `count` floats and returns where to write them. Every primitive call
  // adds exactly one chunk, so the chunks are laid end to end as they are added. A chunk
  // the buffer does not keep (see below) is written to scratch space and dropped.
  float* add(std::size_t count) {
    if (!keep_ || (allowance_ && *allowance_ < count)) return drop(count);
    if (allowance_) *allowance_ -= count;
    if (count > floats_.size() - used_) grow(count);
    float* at = floats_.data() + used_;
    used_ += count;
    ++chunks_;
    return at;
  }
  std::size_t total() const { return used_; }
  std::size_t chunkCount() const { return chunks_; }
  // Floats that were asked for but not kept.
  std::size_t dropped() const { return dropped_; }
  // The chunks end to end, in the order added. Leaves the buffer empty.
  std::vector<float> merge() {
    floats_.resize(used_);
    used_ = 0;
    chunks_ = 0;
    return std::move(floats_);
  }
  // Makes room for `floats` at once, so that a build expected to write about that much writes
  // straight into the vector merge() hands out, without growing it on the way.
  void makeRoom(std::size_t floats) {
    if (floats > floats_.size()) floats_.resize(floats);
  }

  // The buffers of one build share one allowance of floats, which outlives them: the last guard
  // against a build that would exhaust memory, should an estimate ahead of it ever fall short.
  void shareAllowance(std::size_t* remaining) { allowance_ = remaining; }
  // For builds that want only the cut list: nothing is kept.
  void keepNothing() { keep_ = false; }

 private:
  // Out of line, so that add() stays small enough to inline where the primitives write.
  void grow(std::size_t count);
  float* drop(std::size_t count);

  // floats_.size() is the room made so far; the first used_ floats of it hold the chunks.
  std::vector<float> floats_;
  std::size_t used_ = 0;
  std::size_t chunks_ = 0;
  std::size_t dropped_ = 0;
  bool keep_ = true;
  std::size_t* allowance_ = nullptr;
  std::vector<float> scratch_;
};

}  // namespace tindrel::engine
