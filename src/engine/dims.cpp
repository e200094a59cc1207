#include "engine/dims.h"

namespace tindrel::engine {

DimSet dimSetFor(bool sidingIsT111) {
  DimSet d = LUMBER_DIMS;
  if (sidingIsT111) d.sheathing = 0.0;
  return d;
}

double floorJoistDepth(double span) {
  if (span <= 9) return lumber::board6in;
  if (span <= 12) return lumber::board8in;
  if (span <= 15) return lumber::board10in;
  return lumber::board12in;
}

double headerDepth(double width) {
  if (width <= 3) return lumber::board6in;
  if (width <= 5) return lumber::board8in;
  if (width <= 7) return lumber::board10in;
  return lumber::board12in;
}

double rafterDepthForShed(double depth) {
  if (depth <= 9) return lumber::board6in;
  if (depth <= 12) return lumber::board8in;
  return lumber::board10in;
}

double rafterDepthForSize(std::string_view size) {
  if (size == "2x4") return lumber::board4in;
  if (size == "2x6") return lumber::board6in;
  if (size == "2x8") return lumber::board8in;
  if (size == "2x10") return lumber::board10in;
  if (size == "2x12") return lumber::board12in;
  return lumber::board6in;
}

std::string_view floorJoistSize(double joistDepth) {
  if (joistDepth == lumber::board6in) return "2x6";
  if (joistDepth == lumber::board8in) return "2x8";
  if (joistDepth == lumber::board10in) return "2x10";
  return "2x12";
}

}  // namespace tindrel::engine
