/*
 * Converts between engine ticks and Unix milliseconds, compares such timestamps with a given
 * clock, and asks a time server for the current moment. The conversions share one
 * ticks-per-millisecond factor and the epoch offset. The network query runs synchronously: open,
 * send, receive, decode. A failure at one of these steps goes through a single fallback that
 * reports the local clock instead.
 */
#include "game/framework/utils/TimeUtils.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Network.h"

namespace game {
namespace {

constexpr engine::Ticks kTicksPerMillisecond = engine::kTicksPerSecond / 1000;

int64_t ToTimestamp(engine::Ticks moment) {
  return moment / kTicksPerMillisecond - engine::kUnixEpochTicks / kTicksPerMillisecond;
}

}  // namespace

int64_t TimeUtils::GenerateRelativeTimestamp(const engine::IWallClock& clock) {
  return ToTimestamp(clock.UtcNow());
}

int64_t TimeUtils::GenerateRelativeTimestamp(const engine::IWallClock& clock, int addHours, int addMinutes,
                                             int addSeconds) {
  // Widening each part before multiplying avoids 32-bit overflow: 1,000,000 hours are
  // 3,600,000,000 seconds, more than an int holds.
  int64_t seconds = int64_t{addHours} * 3600 + int64_t{addMinutes} * 60 + int64_t{addSeconds};
  return ToTimestamp(clock.UtcNow() + seconds * engine::kTicksPerSecond);
}

engine::Ticks TimeUtils::LongToDateTime(int64_t time) {
  return engine::kUnixEpochTicks + time * kTicksPerMillisecond;
}

engine::Ticks TimeUtils::TimeLeft(const engine::IWallClock& clock, int64_t endsAt) {
  return LongToDateTime(endsAt) - clock.UtcNow();
}

bool TimeUtils::IsTimeSpanCurrentlyActive(const engine::IWallClock& clock, int64_t startAt, int64_t endsAt) {
  // Time left until the start means it has not begun. The start moment itself counts as active,
  // the end moment does not.
  if (startAt != 0 && TimeLeft(clock, startAt) > 0) return false;
  if (endsAt == 0) return true;
  return TimeLeft(clock, endsAt) > 0;
}

std::optional<engine::Ticks> TimeUtils::GetNtpReceiveTimestamp(std::span<const std::uint8_t> ntpData) {
  // This check makes the reads of bytes 40 to 43 valid.
  if (ntpData.size() < kNtpPacketSize) return std::nullopt;
  std::uint32_t seconds = (std::uint32_t{ntpData[40]} << 24) | (std::uint32_t{ntpData[41]} << 16) |
                          (std::uint32_t{ntpData[42]} << 8) | std::uint32_t{ntpData[43]};
  // The seconds are widened to ticks before multiplying, as the product needs more than 32 bits. A
  // count of 2,208,988,800 lands on 1970-01-01.
  return kNtpEpochTicks + static_cast<engine::Ticks>(seconds) * engine::kTicksPerSecond;
}

void TimeUtils::GetNetworkUtc(engine::INetwork* network, const engine::IWallClock& clock,
                              const NetworkTimeServer& server,
                              const std::function<void(engine::Ticks)>& onComplete) {
  // Capturing by reference is fine because the lambda is called only before this function returns.
  // Each failing path returns right after it, so the callback runs at most once.
  auto fail = [&](std::string_view reason) {
    engine::Log::Error("[TimeUtils] Network time: {}", reason);
    if (onComplete) onComplete(clock.UtcNow());
  };
  if (network == nullptr) return fail("no network");
  std::string error;
  // The client closes when it goes out of scope, on every path.
  std::unique_ptr<engine::IDatagramClient> client =
      network->OpenDatagram(server.address, server.port, &error);
  // The client's own error text is preferred; the address is named only when that text is empty.
  if (!client) return fail(error.empty() ? "cannot reach " + server.address : error);
  // No leap warning, version 3, client mode; the rest of the request is zero.
  std::array<std::uint8_t, kNtpPacketSize> request{};
  request[0] = 0x1B;
  if (!client->Send(request)) return fail("the request could not be sent");
  auto reply = client->Receive(server.timeoutSeconds);
  if (!reply) return fail("no reply within the time-out");
  auto moment = GetNtpReceiveTimestamp(*reply);
  if (!moment) return fail("the reply is too short (" + std::to_string(reply->size()) + " bytes)");
  if (onComplete) onComplete(*moment);
}

}  // namespace game
