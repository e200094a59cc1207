#pragma once
// Where the engine drew a part's pieces: the centroid of each of its triangles in the framing
// view, for tests that find the members a check names.
#include <array>
#include <vector>

#include "engine/framing_result.h"

namespace tindrel::structure {

inline std::vector<std::array<double, 3>> centroids(const engine::FramingResult& framing,
                                                    engine::PartName part) {
  std::vector<std::array<double, 3>> out;
  const std::vector<float>* floats = framing.framing.find(part);
  if (floats == nullptr) return out;
  for (std::size_t i = 0; i + 9 <= floats->size(); i += 9) {
    const float* t = floats->data() + i;
    out.push_back(
        {(t[0] + t[3] + t[6]) / 3.0, (t[1] + t[4] + t[7]) / 3.0, (t[2] + t[5] + t[8]) / 3.0});
  }
  return out;
}

}  // namespace tindrel::structure
