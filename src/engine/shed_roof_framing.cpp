#include "engine/build_context.h"

namespace tindrel::engine {

void buildShedRoofFraming(BuildContext&) {}

}  // namespace tindrel::engine
