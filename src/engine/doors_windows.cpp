#include "engine/build_context.h"

namespace tindrel::engine {

void buildDoorLeaves(BuildContext&) {}
void buildWindows(BuildContext&) {}

}  // namespace tindrel::engine
