#pragma once

#include <string>

namespace game {

/// What the offers need of the shop: opening it, with the place it was opened from. The
/// meta-game's shop implements it; until it is bound, a redirect to the shop does nothing.
class IShopOpener {
 public:
  virtual ~IShopOpener() = default;
  virtual void OpenShop(const std::string& shopSource) = 0;
};

}  // namespace game
