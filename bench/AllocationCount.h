#pragma once

#include <cstdint>

namespace bench {

/// How many times the program has asked for heap memory so far. The bench replaces the global
/// allocation operators to count; nothing else of the program does.
std::uint64_t Allocations();

}  // namespace bench
