#include "designer.h"

#include <iostream>

namespace tindrel::app {

int runDesigner(int, char**, const model::StartupParams&) {
  std::cerr << "tindrel: the designer window is not available in this build\n";
  return 1;
}

}  // namespace tindrel::app
