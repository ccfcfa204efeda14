#pragma once

#include <cstdint>

namespace bench {

/// How many times the program has asked for heap memory so far. The bench replaces the global
/// allocation operators to count; nothing else of the program does.
std::uint64_t Allocations();

/// While on, every allocation also prints the call stack that made it to standard error, as
/// module-relative addresses that `addr2line -f -C -i -e bench` turns into lines of source.
/// Meant for finding what a frame that should not allocate asks for.
void PrintAllocationStacks(bool on);

}  // namespace bench
