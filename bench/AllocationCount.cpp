// Every allocation through the global operators is counted, so that a benchmark can say how
// many a frame makes. The counter is a plain integer: the game runs on one thread.
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
std::uint64_t allocations = 0;
}

namespace bench {
std::uint64_t Allocations() { return allocations; }
}  // namespace bench

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
