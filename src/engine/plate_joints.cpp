#include "engine/plate_joints.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_input.h"

namespace tindrel::engine {

double snapToStudCenter(double position, double origin, double studW, double spacing) {
  const double firstCenter = origin + studW / 2;
  const double n = std::floor((position - firstCenter) / spacing + 0.5);
  return firstCenter + n * spacing;
}

std::vector<PlateSpan> splitPlate(double start, double end, double origin, double firstLength,
                                  double maxPlateLength, double studW, double spacing) {
  // A negative maximum is as meaningless as none; splitting by it would never advance.
  if (!(maxPlateLength > 0) || end - start <= maxPlateLength) return {{start, end}};
  std::vector<PlateSpan> spans;
  double a = start;
  double target = start + (firstLength > 0 ? firstLength : maxPlateLength);
  for (int step = 0; target < end - studW && step < kMaxLayoutSteps; ++step) {
    const double joint = std::min(
        std::max(snapToStudCenter(target, origin, studW, spacing), a + studW), end - studW);
    spans.push_back({a, joint});
    a = joint;
    target = a + maxPlateLength;
  }
  spans.push_back({a, end});
  return spans;
}

}  // namespace tindrel::engine
