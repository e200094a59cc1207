#include "structure/lumber_section.h"

#include "engine/dims.h"
#include "structure/wood_values.h"

namespace tindrel::structure {

std::optional<LumberSize> parseLumberSize(std::string_view text) {
  for (const int width : kNominalWidths) {
    if (text == lumberSizeName({width})) return LumberSize{width};
  }
  return std::nullopt;
}

std::string lumberSizeName(LumberSize size) {
  return "2x" + std::to_string(size.nominalWidth);
}

double actualThickness() {
  return engine::LUMBER_DIMS.stud_w * 12;
}

// The engine's dressed sizes, so the check reads the boards it draws.
double actualWidth(LumberSize size) {
  namespace lumber = engine::lumber;
  switch (size.nominalWidth) {
    case 4:
      return lumber::board4in * 12;
    case 6:
      return lumber::board6in * 12;
    case 8:
      return lumber::board8in * 12;
    case 10:
      return lumber::board10in * 12;
    default:
      return lumber::board12in * 12;
  }
}

Section sectionOf(LumberSize size, int plies) {
  return {plies * actualThickness(), actualWidth(size)};
}

}  // namespace tindrel::structure
