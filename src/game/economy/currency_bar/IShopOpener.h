#pragma once

#include <string>

namespace game {

/// What the currency bar needs of the shop, which the meta-game keeps: opening it at the page
/// for an entry point ("Top_Panel_Money"). Nothing happens while it is open.
class IShopOpener {
 public:
  virtual ~IShopOpener() = default;
  virtual void OpenShop(const std::string& shopSource) = 0;
};

}  // namespace game
