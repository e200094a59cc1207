#include "selection/position_reference.h"

#include <algorithm>

namespace tindrel::selection {

namespace {

PositionReference windowReference(const PositionReferences& references) {
  if (references.winPosRef == WindowPosRef::Right) return PositionReference::Right;
  if (references.winPosRef == WindowPosRef::Left) return PositionReference::Left;
  return references.winPosDoorSide == DoorSide::after ? PositionReference::DoorAfter
                                                      : PositionReference::DoorBefore;
}

PositionReference doorReference(DoorPosRef reference) {
  switch (reference) {
    case DoorPosRef::Right:
      return PositionReference::Right;
    case DoorPosRef::Center:
      return PositionReference::Center;
    case DoorPosRef::Left:
      break;
  }
  return PositionReference::Left;
}

}  // namespace

PositionFrame positionFrameFor(const model::ShedConfig& design, OpeningKind kind,
                               std::string_view wall, const PositionReferences& references) {
  PositionFrame frame;
  frame.wallLenIn = wallLengthIn(design, wall);
  if (kind == OpeningKind::door) {
    frame.reference = doorReference(references.doorPosRef);
    return frame;
  }
  frame.reference = windowReference(references);
  if (references.winPosRef != WindowPosRef::Door) return frame;
  const model::Json* door = references.winPosDoorIdx
                                ? openingAt(design, OpeningKind::door, *references.winPosDoorIdx)
                                : nullptr;
  if (door == nullptr) {
    frame.reference = PositionReference::Left;
    return frame;
  }
  frame.doorCenterIn = readOpening(*door, OpeningKind::door).centerPct * frame.wallLenIn / 100;
  return frame;
}

double distanceFromReference(const PositionFrame& frame, double centerIn) {
  const double length = frame.wallLenIn;
  switch (frame.reference) {
    case PositionReference::Left:
      return whole(centerIn);
    case PositionReference::Right:
      return whole(length - centerIn);
    case PositionReference::Center:
      return whole(centerIn - length / 2);
    case PositionReference::DoorAfter:
      return std::max(0.0, whole(centerIn - frame.doorCenterIn));
    case PositionReference::DoorBefore:
      return std::max(0.0, whole(frame.doorCenterIn - centerIn));
  }
  return whole(centerIn);
}

double centerForDistance(const PositionFrame& frame, double distanceIn) {
  switch (frame.reference) {
    case PositionReference::Left:
      return distanceIn;
    case PositionReference::Right:
      return frame.wallLenIn - distanceIn;
    case PositionReference::Center:
      return frame.wallLenIn / 2 + distanceIn;
    case PositionReference::DoorAfter:
      return frame.doorCenterIn + distanceIn;
    case PositionReference::DoorBefore:
      return frame.doorCenterIn - distanceIn;
  }
  return distanceIn;
}

DistanceRange distanceRange(const PositionFrame& frame, double loIn, double hiIn) {
  const double length = frame.wallLenIn;
  const double door = frame.doorCenterIn;
  switch (frame.reference) {
    case PositionReference::Left:
      return {whole(loIn), whole(hiIn)};
    case PositionReference::Right:
      return {whole(length - hiIn), whole(length - loIn)};
    case PositionReference::Center:
      return {whole(loIn - length / 2), whole(hiIn - length / 2)};
    case PositionReference::DoorAfter: {
      const double min = std::max(0.0, whole(loIn - door));
      return {min, std::max(min, whole(hiIn - door))};
    }
    case PositionReference::DoorBefore: {
      const double min = std::max(0.0, whole(door - hiIn));
      return {min, std::max(min, whole(door - loIn))};
    }
  }
  return {whole(loIn), whole(hiIn)};
}

std::string pickerReferenceName(PositionReference reference) {
  switch (reference) {
    case PositionReference::Left:
      return "Left";
    case PositionReference::Right:
      return "Right";
    case PositionReference::Center:
      return "Center";
    case PositionReference::DoorAfter:
      return "Door, after";
    case PositionReference::DoorBefore:
      return "Door, before";
  }
  return "Left";
}

std::string chooserReferenceName(PositionReference reference) {
  switch (reference) {
    case PositionReference::DoorAfter:
      return "Door (after)";
    case PositionReference::DoorBefore:
      return "Door (before)";
    default:
      return pickerReferenceName(reference);
  }
}

double snapCenterIn(double loIn, double hiIn) {
  return whole((loIn + hiIn) / 2);
}

}  // namespace tindrel::selection
