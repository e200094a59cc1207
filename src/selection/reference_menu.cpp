#include "selection/reference_menu.h"

#include "selection/opening_edits.h"
#include "selection/placement.h"

namespace tindrel::selection {

using model::Json;

namespace {

// The first door, in list order, on `wall` in the given group.
std::optional<int> firstDoorOn(const model::ShedConfig& design, const std::string& wall,
                               bool gable) {
  const int count = openingCount(design, OpeningKind::door);
  for (int i = 0; i < count; ++i) {
    const Json* door = openingAt(design, OpeningKind::door, i);
    if (door == nullptr) continue;
    const OpeningEntry entry = readOpening(*door, OpeningKind::door);
    if (entry.wall == wall && entry.gable == gable) return i;
  }
  return std::nullopt;
}

// Moves the opening to the middle of its allowed range, as a validated position edit.
EditOutcome snapToMiddle(model::ShedConfig& design, OpeningKind kind, int index,
                         const std::string& wall, const RecordUndo& recordUndo) {
  const auto limits = getOpeningLimits(design, kind, index, wall);
  if (!limits) return {};
  const double length = wallLengthIn(design, wall);
  const double center =
      snapCenterIn(limits->posMinPct * length / 100, limits->posMaxPct * length / 100);
  return applyOpeningEdit(design, kind, index, OpeningField::x_center_pct, center / length * 100,
                          recordUndo);
}

EditOutcome reselectLater(EditOutcome outcome, OpeningKind kind, const std::string& wall,
                          int index) {
  outcome.reselect = OpeningRef{kind, wall, index};
  outcome.reselectDelayMs = kReselectAfterPickerMs;
  return outcome;
}

}  // namespace

std::optional<std::vector<RefMenuItem>> windowReferenceMenu(const model::ShedConfig& design,
                                                            int index,
                                                            const PositionReferences& references) {
  const Json* stored = openingAt(design, OpeningKind::window, index);
  if (stored == nullptr) return std::nullopt;
  const OpeningEntry window = readOpening(*stored, OpeningKind::window);
  const bool noDoor = !firstDoorOn(design, window.wall, window.gable).has_value();
  const bool byDoor = references.winPosRef == WindowPosRef::Door;
  const std::string suffix = noDoor ? " (no door)" : "";
  return std::vector<RefMenuItem>{
      {"Center", "Center in wall (snap)", false, false},
      {"Left", "From Left", references.winPosRef == WindowPosRef::Left, false},
      {"Right", "From Right", references.winPosRef == WindowPosRef::Right, false},
      {"Door:after", "After Door" + suffix, byDoor && references.winPosDoorSide == DoorSide::after,
       noDoor},
      {"Door:before", "Before Door" + suffix,
       byDoor && references.winPosDoorSide == DoorSide::before, noDoor},
  };
}

std::optional<std::vector<RefMenuItem>> doorReferenceMenu(const model::ShedConfig& design,
                                                          int index,
                                                          const PositionReferences& references) {
  if (openingAt(design, OpeningKind::door, index) == nullptr) return std::nullopt;
  return std::vector<RefMenuItem>{
      {"Snap", "Center in wall (snap)", false, false},
      {"Left", "From Left", references.doorPosRef == DoorPosRef::Left, false},
      {"Right", "From Right", references.doorPosRef == DoorPosRef::Right, false},
      {"Center", "From Center", references.doorPosRef == DoorPosRef::Center, false},
  };
}

EditOutcome pickWindowReference(model::ShedConfig& design, int index, std::string_view value,
                                PositionReferences& references, const RecordUndo& recordUndo) {
  const Json* stored = openingAt(design, OpeningKind::window, index);
  if (stored == nullptr) return {};
  const OpeningEntry window = readOpening(*stored, OpeningKind::window);
  EditOutcome outcome;
  if (value == "Center") {
    outcome = snapToMiddle(design, OpeningKind::window, index, window.wall, recordUndo);
    references.winPosRef = WindowPosRef::Left;
  } else if (value == "Left") {
    references.winPosRef = WindowPosRef::Left;
  } else if (value == "Right") {
    references.winPosRef = WindowPosRef::Right;
  } else if (value == "Door:after" || value == "Door:before") {
    const auto door = firstDoorOn(design, window.wall, window.gable);
    if (!door) return outcome;  // the menu offers these disabled
    references.winPosRef = WindowPosRef::Door;
    references.winPosDoorSide = value == "Door:after" ? DoorSide::after : DoorSide::before;
    references.winPosDoorIdx = *door;
  } else {
    return outcome;
  }
  return reselectLater(std::move(outcome), OpeningKind::window, window.wall, index);
}

EditOutcome pickDoorReference(model::ShedConfig& design, int index, std::string_view value,
                              PositionReferences& references, const RecordUndo& recordUndo) {
  const Json* stored = openingAt(design, OpeningKind::door, index);
  if (stored == nullptr) return {};
  const std::string wall = readOpening(*stored, OpeningKind::door).wall;
  EditOutcome outcome;
  if (value == "Snap") {
    outcome = snapToMiddle(design, OpeningKind::door, index, wall, recordUndo);
    references.doorPosRef = DoorPosRef::Left;
  } else if (value == "Left") {
    references.doorPosRef = DoorPosRef::Left;
  } else if (value == "Right") {
    references.doorPosRef = DoorPosRef::Right;
  } else if (value == "Center") {
    references.doorPosRef = DoorPosRef::Center;
  } else {
    return outcome;
  }
  return reselectLater(std::move(outcome), OpeningKind::door, wall, index);
}

}  // namespace tindrel::selection
