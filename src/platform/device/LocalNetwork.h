#pragma once

#include "engine/core/Network.h"

namespace platform {

/// The network as the local build sees it: reachable unless told otherwise (nothing is probed),
/// and UDP clients on plain POSIX sockets.
class LocalNetwork : public engine::INetwork {
 public:
  explicit LocalNetwork(bool reachable = true) : reachable_(reachable) {}

  bool IsReachable() const override { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

  std::unique_ptr<engine::IDatagramClient> OpenDatagram(std::string_view address, std::uint16_t port,
                                                        std::string* error = nullptr) override;

 private:
  bool reachable_;
};

}  // namespace platform
