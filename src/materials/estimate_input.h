#pragma once
// The estimate's typed view of a design record, with every fallback written here once.
//
// Numbers beyond the framing engine's usable bounds (engine/engine_input.h) read as absent, as
// they do for the engine, so the estimate prices the building the engine draws and every
// measure stays finite. Width, depth and wall height take the engine's fallbacks too.
#include <string>
#include <vector>

#include "model/record.h"

namespace tindrel::materials {

struct EstimateDoor {
  double width = 36;   // inches
  double height = 72;  // inches
  bool isDouble = false;
};

struct EstimateWindow {
  double width = 18;   // inches
  double height = 23;  // inches
};

struct EstimateInput {
  double width = 10;  // feet
  double depth = 12;
  double wallHeight = 8;
  double roofPitch = 6;  // inches of rise per 12
  double overhangRake = 0.5;
  double overhangEave = 1;
  std::string sidingName = "T1-11";  // as the siding line names it
  bool sidingIsT111 = false;         // false when SIDING is absent
  std::vector<EstimateDoor> doors;   // DOORS order; entries that are not objects are skipped
  std::vector<EstimateWindow> windows;
};

EstimateInput readEstimateInput(const model::ShedConfig& record);

}  // namespace tindrel::materials
