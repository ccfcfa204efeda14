/*
 * Opens datagram clients by passing the request straight to UdpDatagramClient, without looking at
 * the reachable flag first.
 */
#include "platform/device/LocalNetwork.h"

#include "platform/device/UdpDatagramClient.h"

namespace platform {

std::unique_ptr<engine::IDatagramClient> LocalNetwork::OpenDatagram(std::string_view address,
                                                                    std::uint16_t port, std::string* error) {
  return UdpDatagramClient::Connect(address, port, error);
}

}  // namespace platform
