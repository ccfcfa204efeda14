#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Network.h"

namespace platform {

/// A UDP socket connected to one IPv4 peer, so only that peer's datagrams are received.
/// Datagrams longer than 64 KiB are cut.
class UdpDatagramClient : public engine::IDatagramClient {
 public:
  /// nullptr with `error` set when the address is not a numeric IPv4 address or the socket
  /// cannot be made.
  static std::unique_ptr<UdpDatagramClient> Connect(std::string_view address, std::uint16_t port,
                                                    std::string* error);
  ~UdpDatagramClient() override;
  UdpDatagramClient(const UdpDatagramClient&) = delete;
  UdpDatagramClient& operator=(const UdpDatagramClient&) = delete;

  bool Send(std::span<const std::uint8_t> bytes) override;
  std::optional<std::vector<std::uint8_t>> Receive(double timeoutSeconds) override;

  /// The local port the socket was bound to.
  std::uint16_t LocalPort() const;

 private:
  explicit UdpDatagramClient(int socket) : socket_(socket) {}

  int socket_;
};

}  // namespace platform
