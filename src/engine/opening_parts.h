#pragma once
// The part names a door or window fills. An opening flagged `gable` keeps its pieces under
// names of its own, so they can be told apart from those of the walls below.
#include "engine/part_name.h"

namespace tindrel::engine {

struct DoorParts {
  PartName rails, stiles, braceLower, braceUpper, siding, hardware, panelTrim;
};

struct WindowParts {
  PartName frame, glass;
};

inline DoorParts doorParts(bool gable) {
  using enum PartName;
  if (gable) {
    return {gable_door_rails,  gable_door_stiles,   gable_door_brace_lower, gable_door_brace_upper,
            gable_door_siding, gable_door_hardware, gable_door_panel_trim};
  }
  return {door_rails,  door_stiles,   door_brace_lower, door_brace_upper,
          door_siding, door_hardware, door_panel_trim};
}

inline WindowParts windowParts(bool gable) {
  if (gable) return {PartName::gable_window_frame, PartName::gable_window_glass};
  return {PartName::window_frame, PartName::window_glass};
}

inline PartName openingTrimPart(bool gable) {
  return gable ? PartName::gable_opening_trim : PartName::opening_trim;
}

}  // namespace tindrel::engine
