// Every allocation through the global operators is counted, so that a benchmark can say how
// many a frame makes. The counter is a plain integer: the game runs on one thread.
#include "AllocationCount.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::uint64_t allocations = 0;
bool printStacks = false;
bool printing = false;  // the unwinder may allocate itself; those are not traced

void PrintStack(std::size_t size) {
  printing = true;
  void* frames[48];
  const int count = ::backtrace(frames, 48);
  char line[64];
  const int length = std::snprintf(line, sizeof line, "allocation of %zu bytes:\n", size);
  if (length > 0) (void)::write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  // The first frame is this function, the second the operator.
  if (count > 2) ::backtrace_symbols_fd(frames + 2, count - 2, STDERR_FILENO);
  printing = false;
}
}  // namespace

namespace bench {
std::uint64_t Allocations() { return allocations; }

void PrintAllocationStacks(bool on) {
  if (on) {
    // The unwinder loads itself on first use, which allocates: do it before tracing starts.
    void* frame[1];
    ::backtrace(frame, 1);
  }
  printStacks = on;
}
}  // namespace bench

void* operator new(std::size_t size) {
  ++allocations;
  if (printStacks && !printing) PrintStack(size);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
