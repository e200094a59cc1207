#include "engine/build_context.h"

namespace tindrel::engine {

void buildWalls(BuildContext&) {}

}  // namespace tindrel::engine
