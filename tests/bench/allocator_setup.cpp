// The benchmarks measure the rebuild as the program runs it, with the program's allocator
// settings.
#include "allocator_tuning.h"

namespace {
const bool tuned = (tindrel::app::keepFreedMemoryForReuse(), true);
}
