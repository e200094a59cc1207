#pragma once
// How the panel shows and edits an opening's position: a whole-inch distance between a
// reference and the opening's centre. The references are application state, not part of the
// design; choosing one takes no undo step.
#include <optional>
#include <string>

#include "model/record.h"
#include "selection/opening_entry.h"

namespace tindrel::selection {

enum class WindowPosRef { Left, Right, Door };
enum class DoorSide { after, before };
enum class DoorPosRef { Left, Right, Center };

struct PositionReferences {
  WindowPosRef winPosRef = WindowPosRef::Left;
  DoorSide winPosDoorSide = DoorSide::after;
  std::optional<int> winPosDoorIdx;  // index in DOORS of the reference door
  DoorPosRef doorPosRef = DoorPosRef::Left;
};

// The reference one opening is measured from, resolved against the design.
enum class PositionReference { Left, Right, Center, DoorAfter, DoorBefore };

struct PositionFrame {
  PositionReference reference = PositionReference::Left;
  double wallLenIn = 0;
  double doorCenterIn = 0;  // DoorAfter and DoorBefore only
};

// A window whose reference door no longer exists falls back to "Left".
PositionFrame positionFrameFor(const model::ShedConfig& design, OpeningKind kind,
                               std::string_view wall, const PositionReferences& references);

// The distance the panel shows for a centre at `centerIn`.
double distanceFromReference(const PositionFrame& frame, double centerIn);
// The centre, in inches from the wall's start, for an entered distance.
double centerForDistance(const PositionFrame& frame, double distanceIn);

struct DistanceRange {
  double min = 0, max = 0;
};
// The picker's range for the allowed centres `loIn` … `hiIn`.
DistanceRange distanceRange(const PositionFrame& frame, double loIn, double hiIn);

// "Left", "Right", "Center", "Door, after", "Door, before": the picker label's parenthesis.
std::string pickerReferenceName(PositionReference reference);
// "Left", "Right", "Center", "Door (after)", "Door (before)": the panel's chooser.
std::string chooserReferenceName(PositionReference reference);

// The middle of the allowed range, as a whole-inch centre.
double snapCenterIn(double loIn, double hiIn);

}  // namespace tindrel::selection
