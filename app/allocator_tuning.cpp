#include "allocator_tuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tindrel::app {

void keepFreedMemoryForReuse() {
#if defined(M_TRIM_THRESHOLD) && defined(M_MMAP_THRESHOLD)
  // Blocks up to 32 MiB come from the heap, and up to 256 MiB of free heap stays mapped.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace tindrel::app
