#pragma once
// Where a long plate run is broken into pieces no longer than the stock allows.
#include <vector>

namespace tindrel::engine {

struct PlateSpan {
  double start, end;
};

// The centre line of the layout stud position nearest `position`; the layout's first stud
// has its low edge at `origin`. Halves round up.
double snapToStudCenter(double position, double origin, double studW, double spacing);

// The pieces of the plate run start..end. With no positive maximum length, or a run no longer
// than it, one piece. Otherwise the first joint is aimed at start + firstLength (or at the
// maximum when firstLength is not above 0) and each later one a maximum length further on;
// every joint lands on a stud centre, at least a stud width from either end of its piece.
std::vector<PlateSpan> splitPlate(double start, double end, double origin, double firstLength,
                                  double maxPlateLength, double studW, double spacing);

}  // namespace tindrel::engine
