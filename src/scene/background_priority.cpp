#include "scene/background_priority.h"

#include <sys/resource.h>

namespace tindrel::scene {

namespace {
// The lowest ordinary priority: such a thread runs when nothing else wants the processor.
constexpr int kBackgroundNice = 19;
}  // namespace

void lowerThisThreadsPriority() {
  // On Linux a "process" priority set for id 0 applies to the calling thread alone.
  setpriority(PRIO_PROCESS, 0, kBackgroundNice);
}

}  // namespace tindrel::scene
