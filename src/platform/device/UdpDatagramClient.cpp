/*
 * Exchanges datagrams with one IPv4 peer over a blocking socket. Connect() checks the address,
 * makes the socket and hands it to the new object, which owns it until the destructor closes it.
 * Receive() waits in poll() for at most the given time and reads only once data is there.
 */
#include "platform/device/UdpDatagramClient.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace platform {

std::unique_ptr<UdpDatagramClient> UdpDatagramClient::Connect(std::string_view address, std::uint16_t port,
                                                              std::string* error) {
  auto fail = [&](std::string reason) -> std::unique_ptr<UdpDatagramClient> {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  std::string text(address);
  if (port == 0) return fail(fmt::format("port 0 of '{}' is not a peer", text));
  if (::inet_pton(AF_INET, text.c_str(), &peer.sin_addr) != 1) {
    return fail(fmt::format("'{}' is not a numeric IPv4 address", text));
  }
  int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail(fmt::format("cannot make a UDP socket: {}", std::strerror(errno)));
  // For UDP this sends nothing: it fixes the peer and has the system pick a local port, so success
  // does not mean that anyone is listening.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    // close() may overwrite errno before the message is made.
    int saved = errno;
    ::close(fd);
    return fail(fmt::format("cannot connect to {}:{}: {}", text, port, std::strerror(saved)));
  }
  if (error) error->clear();
  return std::unique_ptr<UdpDatagramClient>(new UdpDatagramClient(fd));
}

UdpDatagramClient::~UdpDatagramClient() { ::close(socket_); }

bool UdpDatagramClient::Send(std::span<const std::uint8_t> bytes) {
  ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), 0);
  return sent >= 0 && static_cast<std::size_t>(sent) == bytes.size();
}

std::optional<std::vector<std::uint8_t>> UdpDatagramClient::Receive(double timeoutSeconds) {
  // NaN becomes no wait, since clamping would pass it on to the integer conversion, and the
  // longest wait is one hour. Rounding up below turns 0.0004 s into 1 ms rather than a poll that
  // does not wait.
  double milliseconds = std::isnan(timeoutSeconds) ? 0.0 : std::clamp(timeoutSeconds * 1000.0, 0.0, 3.6e6);
  pollfd waiting{socket_, POLLIN, 0};
  int ready = ::poll(&waiting, 1, static_cast<int>(std::ceil(milliseconds)));
  if (ready <= 0 || !(waiting.revents & POLLIN)) return std::nullopt;
  std::vector<std::uint8_t> buffer(65536);
  ssize_t got = ::recv(socket_, buffer.data(), buffer.size(), 0);
  if (got < 0) return std::nullopt;
  // An empty datagram gives an empty vector, which is not the same as nullopt for nothing
  // received.
  buffer.resize(static_cast<std::size_t>(got));
  return buffer;
}

// Returns 0 when the socket cannot be queried.
std::uint16_t UdpDatagramClient::LocalPort() const {
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
  return ntohs(local.sin_port);
}

}  // namespace platform
