/*
 * Reads the system clock and local time zone as 100 ns ticks.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

Ticks SystemClock::UtcNow() const {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // One second is 1'000'000'000 ns, which divided by 100 gives 10'000'000 ticks.
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

Ticks SystemClock::LocalOffset(Ticks utc) const {
  std::time_t seconds = static_cast<std::time_t>((utc - kUnixEpochTicks) / kTicksPerSecond);
  std::tm local{};
  localtime_r(&seconds, &local);
  return static_cast<Ticks>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace engine
