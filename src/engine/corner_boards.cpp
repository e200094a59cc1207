#include "engine/build_context.h"

namespace tindrel::engine {

void buildCornerBoards(BuildContext&) {}

}  // namespace tindrel::engine
