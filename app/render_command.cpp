#include <iostream>

#include "commands.h"

namespace tindrel::app {

int runRenderCommand(const model::ShedConfig&, const RenderOptions&) {
  std::cerr << "tindrel: render is not available in this build\n";
  return 1;
}

}  // namespace tindrel::app
