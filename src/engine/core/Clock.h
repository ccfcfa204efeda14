#pragma once

#include <cstdint>

namespace engine {

/// Moments are counted in ticks of 100 ns since 0001-01-01 00:00:00, the form the save files
/// store. One day has 864 000 000 000 ticks.
using Ticks = int64_t;
inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;
/// Ticks at 1970-01-01 00:00:00 UTC.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

/// The wall clock, handed in so that tests can set the date: UTC now, and the local offset.
class IWallClock {
 public:
  virtual ~IWallClock() = default;
  virtual Ticks UtcNow() const = 0;
  /// Local time minus UTC at the given UTC moment, in ticks.
  virtual Ticks LocalOffset(Ticks utc) const = 0;
  Ticks LocalNow() const {
    Ticks utc = UtcNow();
    return utc + LocalOffset(utc);
  }
};

/// The machine's clock and time zone.
class SystemClock final : public IWallClock {
 public:
  Ticks UtcNow() const override;
  Ticks LocalOffset(Ticks utc) const override;
};

/// A clock that stands still until told to move; for tests and repeatable runs.
class ManualClock final : public IWallClock {
 public:
  explicit ManualClock(Ticks utc = kUnixEpochTicks, Ticks offset = 0) : utc_(utc), offset_(offset) {}
  Ticks UtcNow() const override { return utc_; }
  Ticks LocalOffset(Ticks) const override { return offset_; }
  void Set(Ticks utc) { utc_ = utc; }
  void Advance(Ticks ticks) { utc_ += ticks; }
  void AdvanceSeconds(double seconds) { utc_ += static_cast<Ticks>(seconds * kTicksPerSecond); }
  void SetOffset(Ticks offset) { offset_ = offset; }

 private:
  Ticks utc_;
  Ticks offset_;
};

}  // namespace engine
