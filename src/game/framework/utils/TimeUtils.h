#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Clock.h"

namespace engine {
class INetwork;
}

namespace game {

/// Where to ask for the network time, and how long to wait for the answer.
struct NetworkTimeServer {
  /// A numeric IPv4 address.
  std::string address;
  std::uint16_t port = 123;
  double timeoutSeconds = 3;
};

/// Timestamps (milliseconds since 1970-01-01 UTC) against the world's clock, and a query of the
/// network time. Moments are the engine's ticks.
class TimeUtils {
 public:
  static int64_t GenerateRelativeTimestamp(const engine::IWallClock& clock);
  /// Now plus the given hours, minutes and seconds, as a timestamp.
  static int64_t GenerateRelativeTimestamp(const engine::IWallClock& clock, int addHours, int addMinutes,
                                           int addSeconds);
  static engine::Ticks LongToDateTime(int64_t time);
  /// The moment of `endsAt` minus now.
  static engine::Ticks TimeLeft(const engine::IWallClock& clock, int64_t endsAt);
  /// Whether now lies inside the span: it has begun (or has no start, 0) and has not ended (or
  /// has no end, 0). Whole spans are compared.
  static bool IsTimeSpanCurrentlyActive(const engine::IWallClock& clock, int64_t startAt, int64_t endsAt);

  /// The moment a time-protocol reply carries: 1900-01-01 UTC plus the big-endian seconds at
  /// bytes 40 to 43 (the fraction is ignored). None for a reply shorter than a full packet.
  static std::optional<engine::Ticks> GetNtpReceiveTimestamp(std::span<const std::uint8_t> ntpData);
  /// Asks the server for the time and hands it to `onComplete` before returning. Never fails
  /// toward its caller: any error (no network, no answer within the time-out, a short reply) is
  /// logged and `onComplete` receives the clock's UTC time instead. Blocks for at most the
  /// server's time-out.
  static void GetNetworkUtc(engine::INetwork* network, const engine::IWallClock& clock,
                            const NetworkTimeServer& server,
                            const std::function<void(engine::Ticks)>& onComplete);

  static constexpr size_t kNtpPacketSize = 48;
  /// Ticks at 1900-01-01 00:00:00 UTC, where the time protocol counts from.
  static constexpr engine::Ticks kNtpEpochTicks = 599'266'080'000'000'000;
};

}  // namespace game
