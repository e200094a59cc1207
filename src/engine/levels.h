#pragma once
// The vertical datums every stage stands on, and the wall's layer thicknesses.
#include "engine/dims.h"
#include "engine/engine_input.h"

namespace tindrel::engine {

struct Levels {
  double skid_bot, skid_top;
  double joist_h, joist_bot, joist_top;
  double subfloor_top, floor;
  double bot_plate_bot, bot_plate_top;
  double top_plate1_bot, top_plate1_top, top_plate2_bot, top_plate2_top;
  double stud_bot, stud_top;
  double eave;
  double rise, ridge;
  double g;  // the ridge line, x = WIDTH × the clamped ridge position; a gambrel's is mid-width
  // A gambrel's knees: their run in from each eave wall and their height on the outline.
  double kneeRun, knee;
};

Levels computeLevels(const EngineInput& in, const DimSet& dims);

// What lies outside the wall framing, the whole wall, and the bottom of the wall siding.
struct WallSkin {
  double skinT;
  double wallT;
  double sidBot;
};

WallSkin computeWallSkin(const EngineInput& in, const DimSet& dims, const Levels& levels);

}  // namespace tindrel::engine
