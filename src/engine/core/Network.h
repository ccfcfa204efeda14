#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A connected UDP socket: datagrams go to and come from one peer.
class IDatagramClient {
 public:
  virtual ~IDatagramClient() = default;

  /// Sends one datagram; false when the system refused it.
  virtual bool Send(std::span<const std::uint8_t> bytes) = 0;
  /// Waits at most `timeoutSeconds` for one datagram from the peer; std::nullopt on time-out or error.
  virtual std::optional<std::vector<std::uint8_t>> Receive(double timeoutSeconds) = 0;
};

/// What the game may know and do about the network. Asking whether it is reachable never goes on
/// the network itself.
class INetwork {
 public:
  virtual ~INetwork() = default;

  virtual bool IsReachable() const = 0;
  /// A client for a numeric IPv4 address (no name look-up); nullptr with `error` set on failure.
  virtual std::unique_ptr<IDatagramClient> OpenDatagram(std::string_view address, std::uint16_t port,
                                                        std::string* error = nullptr) = 0;
};

}  // namespace engine
