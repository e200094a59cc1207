#include "scene/scene_object.h"

#include <algorithm>

namespace tindrel::scene {

Bounds boundsOfPositions(const std::vector<float>& positions) {
  Bounds b;
  for (std::size_t i = 0; i + 3 <= positions.size(); i += 3) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
      b.min[axis] = std::min(b.min[axis], positions[i + axis]);
      b.max[axis] = std::max(b.max[axis], positions[i + axis]);
    }
  }
  return b;
}

}  // namespace tindrel::scene
