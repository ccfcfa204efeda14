/*
 * Checks the time helpers with a ManualClock, so that expected times are exact ticks, and the
 * network time with a FakeNetwork, so that no packet is sent. GetNetworkUtc opens a client on the
 * fake, sends one request, waits for the reply and hands a time to the callback. The fake notes
 * address, port, bytes and time-outs in its Record. Where a failure is tested, the expected log
 * error is announced before the call.
 */
#include "game/framework/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/Network.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

constexpr engine::Ticks kMs = engine::kTicksPerSecond / 1000;

/// A network whose one time server answers with scripted replies, or not at all.
class FakeNetwork : public engine::INetwork {
 public:
  struct Record {
    std::string address;
    std::uint16_t port = 0;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<double> timeouts;
    bool closed = false;
  };

  bool open = true;
  std::optional<std::vector<std::uint8_t>> reply;
  // Kept in the network and not in the client, so it can still be read after the client is gone.
  Record record;

  bool IsReachable() const override { return open; }
  // A refusal is a null client plus a reason in error, if the caller passed one. The target is
  // noted before the refusal, so failed attempts are recorded as well.
  std::unique_ptr<engine::IDatagramClient> OpenDatagram(std::string_view address, std::uint16_t port,
                                                        std::string* error) override {
    record.address = address;
    record.port = port;
    if (!open) {
      if (error != nullptr) *error = "network is unreachable";
      return nullptr;
    }
    return std::make_unique<Client>(*this);
  }

 private:
  class Client : public engine::IDatagramClient {
   public:
    explicit Client(FakeNetwork& network) : network_(network) {}
    // Destruction is the only sign of closing, so the flag stays false if the caller keeps the
    // client.
    ~Client() override { network_.record.closed = true; }
    bool Send(std::span<const std::uint8_t> bytes) override {
      network_.record.sent.emplace_back(bytes.begin(), bytes.end());
      return true;
    }
    // Returns at once; an empty reply plays the part of a time-out, and the requested waiting time
    // is merely noted.
    std::optional<std::vector<std::uint8_t>> Receive(double timeoutSeconds) override {
      network_.record.timeouts.push_back(timeoutSeconds);
      return network_.reply;
    }

   private:
    // The client writes through this reference, even in its destructor, so the network must
    // outlive it.
    FakeNetwork& network_;
  };
};

// Builds a reply of zeros with the seconds in bytes 40 to 43, highest byte first: 0x01020304
// becomes 1, 2, 3, 4. Below 44 bytes there is no room for the field, and the seconds are ignored.
std::vector<std::uint8_t> Reply(std::uint32_t seconds, size_t size = 48) {
  std::vector<std::uint8_t> bytes(size, 0);
  if (size >= 44) {
    bytes[40] = static_cast<std::uint8_t>(seconds >> 24);
    bytes[41] = static_cast<std::uint8_t>(seconds >> 16);
    bytes[42] = static_cast<std::uint8_t>(seconds >> 8);
    bytes[43] = static_cast<std::uint8_t>(seconds);
  }
  return bytes;
}

TEST(TimeUtilsTest, TimestampsAreMillisecondsSince1970) {
  // The 7 ticks are less than a millisecond: the timestamp drops them, but TimeLeft works in ticks
  // and comes out 7 short of five seconds.
  engine::ManualClock clock(engine::kUnixEpochTicks + 90'000 * kMs + 7);
  EXPECT_EQ(TimeUtils::GenerateRelativeTimestamp(clock), 90'000);
  // One hour, two minutes and three seconds are 3,723 seconds.
  EXPECT_EQ(TimeUtils::GenerateRelativeTimestamp(clock, 1, 2, 3), 90'000 + 3'723'000);
  // An offset may lead to before 1970, and the timestamp is then negative.
  EXPECT_EQ(TimeUtils::GenerateRelativeTimestamp(clock, 0, 0, -100), -10'000);
  EXPECT_EQ(TimeUtils::LongToDateTime(1'500), engine::kUnixEpochTicks + 1'500 * kMs);
  EXPECT_EQ(TimeUtils::TimeLeft(clock, 95'000), 5'000 * kMs - 7);
}

TEST(TimeUtilsTest, SpansAreComparedWhole) {
  engine::ManualClock clock(engine::kUnixEpochTicks + 100'000 * kMs);
  struct Case {
    int64_t startAt, endsAt;
    bool active;
  };
  // Zero leaves that side open. With the clock at 100,000 the start counts as inside and the end
  // as outside. The last case would fail if the remaining 500 ms were cut to whole seconds.
  for (const Case& c : std::vector<Case>{
           {0, 0, true},             // no start, no end
           {0, 105'000, true},       // exactly five seconds left
           {0, 100'000, false},      // ends now
           {0, 99'999, false},       // over
           {101'000, 0, false},      // not begun
           {100'000, 0, true},       // begins now
           {50'000, 200'000, true},  // inside
           {50'000, 100'500, true},  // half a second left
       }) {
    EXPECT_EQ(TimeUtils::IsTimeSpanCurrentlyActive(clock, c.startAt, c.endsAt), c.active)
        << c.startAt << " .. " << c.endsAt;
  }
}

TEST(TimeUtilsTest, TheReplysTransmitSecondsCountFrom1900) {
  EXPECT_EQ(TimeUtils::GetNtpReceiveTimestamp(Reply(0)), TimeUtils::kNtpEpochTicks);
  // 2208988800 s after 1900 is the start of 1970.
  EXPECT_EQ(TimeUtils::GetNtpReceiveTimestamp(Reply(2'208'988'800u)), engine::kUnixEpochTicks);
  // The largest value has its top bit set; read as a signed number it would land before 1900.
  EXPECT_EQ(TimeUtils::GetNtpReceiveTimestamp(Reply(0xFFFFFFFFu)),
            TimeUtils::kNtpEpochTicks + int64_t{0xFFFFFFFF} * engine::kTicksPerSecond);
  // At 47 bytes the seconds field is present, yet the packet is one byte short of 48 and is
  // refused.
  EXPECT_FALSE(TimeUtils::GetNtpReceiveTimestamp(Reply(5, 47)));
  EXPECT_FALSE(TimeUtils::GetNtpReceiveTimestamp({}));
}

TEST(TimeUtilsTest, NetworkTimeAsksOnceAndClosesTheClient) {
  FakeNetwork network;
  // The reply says 60 seconds after 1970 and the clock 999, so the result shows which source was
  // used.
  network.reply = Reply(2'208'988'800u + 60);
  engine::ManualClock clock(engine::kUnixEpochTicks + 999 * engine::kTicksPerSecond);
  std::vector<engine::Ticks> told;
  TimeUtils::GetNetworkUtc(&network, clock, {.address = "127.0.0.1", .timeoutSeconds = 2},
                           [&](engine::Ticks utc) { told.push_back(utc); });
  // One entry means one callback, made before GetNetworkUtc returned.
  EXPECT_EQ(told, std::vector<engine::Ticks>{engine::kUnixEpochTicks + 60 * engine::kTicksPerSecond});
  EXPECT_EQ(network.record.address, "127.0.0.1");
  EXPECT_EQ(network.record.port, 123);
  ASSERT_EQ(network.record.sent.size(), 1u);
  std::vector<std::uint8_t> request(48, 0);
  request[0] = 0x1B;
  // The request is compared whole, so a stray byte anywhere after the first would fail.
  EXPECT_EQ(network.record.sent[0], request);
  EXPECT_EQ(network.record.timeouts, std::vector<double>{2});
  EXPECT_TRUE(network.record.closed);
}

TEST(TimeUtilsTest, EveryFailureFallsBackToTheClockAfterAnError) {
  engine::ManualClock clock(engine::kUnixEpochTicks + 999 * engine::kTicksPerSecond);
  struct Case {
    const char* name;
    bool open;
    std::optional<std::vector<std::uint8_t>> reply;
    const char* error;
  };
  // The unreachable case holds a full reply that must stay unused, since no client is ever opened.
  for (const Case& c : std::vector<Case>{{"unreachable", false, Reply(1), "network is unreachable"},
                                         {"silent", true, std::nullopt, "no reply within the time-out"},
                                         {"short", true, Reply(1, 12), "too short (12 bytes)"}}) {
    SCOPED_TRACE(c.name);
    // Has to come before GetNetworkUtc, which logs the error while it runs.
    support::ExpectLog::Error(c.error);
    FakeNetwork network;
    network.open = c.open;
    network.reply = c.reply;
    std::vector<engine::Ticks> told;
    TimeUtils::GetNetworkUtc(&network, clock, {.address = "127.0.0.1"},
                             [&](engine::Ticks utc) { told.push_back(utc); });
    EXPECT_EQ(told, std::vector<engine::Ticks>{clock.UtcNow()});
  }
  support::ExpectLog::Error("no network");
  int calls = 0;
  TimeUtils::GetNetworkUtc(nullptr, clock, {}, [&](engine::Ticks) { ++calls; });
  // Even without a network the callback comes exactly once, so a caller that waits for a time is
  // not left hanging.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
