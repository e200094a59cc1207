#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread: the driver's and the texture painters' threads do not blur the count of the
// thread being measured. Plain zero-initialised data, so no guard runs on first use.
thread_local std::uint64_t allocations = 0;
}  // namespace

namespace tindrel::bench {
std::uint64_t allocationsOnThisThread() {
  return allocations;
}
}  // namespace tindrel::bench

// The library's array and nothrow forms come through this one.
void* operator new(std::size_t size) {
  ++allocations;
  for (;;) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
