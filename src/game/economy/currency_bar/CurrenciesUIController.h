#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/Enums.h"

namespace game {

class IPlayerProgression;
class IShopOpener;

/// The currency bar's buttons, each opening the shop at its currency's page, and its token
/// group, which stays hidden until player progression is unlocked.
class CurrenciesUIController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::Button> gemButton;
  engine::Handle<engine::Button> moneyButton;
  engine::Handle<engine::Object> tokens;
  engine::Handle<engine::Button> tokensButton;

  void OpenShopMoney();
  void OpenShopGem();
  void OpenShopTokens();
  /// Shows the token group and stops waiting for the unlock.
  void UnlockTokens();
  /// The pill of a currency, where rewards of it fly to; nullptr when the bar has none.
  engine::Transform* PillOf(Enums::CurrencyType type) const;

  void OnStart() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<CurrenciesUIController>& controller);

 private:
  void OpenShop(const char* source);

  IPlayerProgression* _playerProgressionFeature = nullptr;
  IShopOpener* _shopFeature = nullptr;
  engine::Connection unlocked_;
};

}  // namespace game
