#pragma once

#include <string_view>

namespace game {

/// What the economy needs of the shop, which the meta-game keeps: open it at the page for an
/// entry point ("Top_Panel_Money", an offer's source). Nothing happens while it is open.
class IShopOpener {
 public:
  virtual ~IShopOpener() = default;
  virtual void OpenShop(std::string_view shopSource) = 0;
};

}  // namespace game
