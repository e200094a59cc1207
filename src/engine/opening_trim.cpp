#include "engine/build_context.h"

namespace tindrel::engine {

void buildOpeningTrim(BuildContext&) {}
void buildDoorPanelTrim(BuildContext&) {}

}  // namespace tindrel::engine
