#include "engine/build_context.h"

namespace tindrel::engine {

void buildGableRoofFraming(BuildContext&) {}

}  // namespace tindrel::engine
