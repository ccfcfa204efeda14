/*
 * Checks the device services against the real system where that can be done without hardware or an
 * outside network. Links are judged by their text alone, haptic patterns by their numbers, and
 * datagrams by a round trip through a socket on the loopback address. Sender and echo share one
 * thread, so each exchange must run in order: send, echo, then receive. Refusals are checked by
 * their message or log line as well as by their result.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/device/HapticPattern.h"
#include "platform/device/LocalNetwork.h"
#include "platform/device/SdlHaptics.h"
#include "platform/device/SdlLinks.h"
#include "platform/device/UdpDatagramClient.h"
#include "support/ExpectLog.h"

namespace platform {
namespace {

TEST(SdlLinks, AcceptsOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // A permitted scheme is not enough: three of the refused entries start with https but have no
  // host. Others hold a space or a line break, even ahead of an otherwise good address.
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://user@example.org:8080/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://:80/", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {" https://example.org", false},
      {"example.org", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SdlLinks::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(SdlLinks, RefusesBeforeReachingTheSystem) {
  SdlLinks links;
  EXPECT_FALSE(links.Open("file:///etc/passwd"));
  // The false result alone could also come from a system that failed to open the link; the warning
  // shows that the address itself was refused.
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "only http and https"));
}

TEST(HapticPattern, EveryPresetIsShortAndWithinTheMotorsRange) {
  for (auto preset : engine::kHapticPresets) {
    const auto& steps = HapticPattern::For(preset);
    ASSERT_FALSE(steps.empty());
    double total = 0;
    bool felt = false;
    for (const auto& step : steps) {
      EXPECT_GE(step.low, 0.0f);
      EXPECT_LE(step.low, 1.0f);
      EXPECT_GE(step.high, 0.0f);
      EXPECT_LE(step.high, 1.0f);
      EXPECT_GT(step.seconds, 0.0f);
      // One step with either motor above zero is enough, so a pattern may contain silent pauses
      // but cannot be silent throughout.
      felt = felt || step.low > 0 || step.high > 0;
      total += step.seconds;
    }
    EXPECT_TRUE(felt) << static_cast<int>(preset);
    EXPECT_LE(total, 0.25) << static_cast<int>(preset);
  }
  // For returns references, so comparing addresses shows that the two presets do not share one
  // pattern.
  EXPECT_NE(&HapticPattern::For(engine::HapticPreset::Success),
            &HapticPattern::For(engine::HapticPreset::Failure));
}

TEST(SdlHaptics, WithoutAControllerEveryPresetIsIgnored) {
  SdlHaptics haptics;
  for (auto preset : engine::kHapticPresets) {
    haptics.Play(preset);
    haptics.Update(0.1);
  }
  EXPECT_FALSE(haptics.HasController());
}

/// A socket on the loopback address that echoes what it receives, one datagram at a time.
class LoopbackEcho {
 public:
  LoopbackEcho() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one.
    // getsockname then reads back which port that was, so test runs do not fight over a fixed
    // number.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bound_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackEcho() { ::close(fd_); }

  bool Bound() const { return bound_; }
  std::uint16_t Port() const { return port_; }

  // Blocks until a datagram arrives, so the client must have sent one before this is called. The
  // reply goes to whatever address the datagram came from. It returns void because ASSERT_GT needs
  // that to leave the function early.
  void EchoOne(std::string_view prefix) {
    char buffer[512];
    sockaddr_in from{};
    socklen_t length = sizeof from;
    ssize_t got = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
    ASSERT_GT(got, 0);
    std::string reply(prefix);
    reply.append(buffer, static_cast<std::size_t>(got));
    ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
  }

 private:
  int fd_ = -1;
  bool bound_ = false;
  std::uint16_t port_ = 0;
};

TEST(LocalNetwork, DatagramsGoBackAndForthOnLoopback) {
  LocalNetwork network;
  EXPECT_TRUE(network.IsReachable());
  LoopbackEcho echo;
  ASSERT_TRUE(echo.Bound());
  std::string error;
  auto client = network.OpenDatagram("127.0.0.1", echo.Port(), &error);
  ASSERT_TRUE(client) << error;

  // The zero and 0xff bytes show that the payload is carried by length and not treated as text.
  const std::uint8_t hello[] = {'h', 'i', 0, 0xff};
  ASSERT_TRUE(client->Send(hello));
  echo.EchoOne("re:");
  auto reply = client->Receive(1.0);
  ASSERT_TRUE(reply);
  EXPECT_EQ(*reply, (std::vector<std::uint8_t>{'r', 'e', ':', 'h', 'i', 0, 0xff}));

  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(client->Receive(0.05), std::nullopt) << "nothing more comes";
  auto waited = std::chrono::steady_clock::now() - started;
  // The limits are loose around the 50 ms asked for: 40 ms allows for timer rounding, and one
  // second for a busy machine.
  EXPECT_GE(waited, std::chrono::milliseconds(40));
  EXPECT_LT(waited, std::chrono::seconds(1));
  EXPECT_EQ(client->Receive(std::nan("")), std::nullopt) << "a time-out that is not a number does not wait";
}

TEST(LocalNetwork, OnlyNumericAddressesAreAccepted) {
  LocalNetwork network(false);
  EXPECT_FALSE(network.IsReachable());
  for (const char* address : {"localhost", "example.org", "127.0.0", "::1", ""}) {
    std::string error;
    // The message must be about the address even though this network reports itself unreachable.
    EXPECT_EQ(network.OpenDatagram(address, 9, &error), nullptr) << address;
    EXPECT_NE(error.find("numeric IPv4"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_EQ(network.OpenDatagram("127.0.0.1", 0, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace platform
