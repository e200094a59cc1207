#include "engine/build_context.h"

namespace tindrel::engine {

void buildGableRoofCovering(BuildContext&) {}
void buildShedRoofCovering(BuildContext&) {}

}  // namespace tindrel::engine
