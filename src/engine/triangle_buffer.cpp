#include "engine/triangle_buffer.h"

#include <algorithm>

namespace tindrel::engine {

// The room doubles as chunks arrive, so each float is moved a bounded number of times; it is
// zeroed once when it is made rather than chunk by chunk.
void TriangleBuffer::grow(std::size_t count) {
  floats_.resize(std::max(used_ + count, 2 * floats_.size()));
}

float* TriangleBuffer::drop(std::size_t count) {
  dropped_ += count;
  if (scratch_.size() < count) scratch_.resize(count);
  return scratch_.data();
}

}  // namespace tindrel::engine
