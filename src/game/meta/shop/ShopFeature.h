#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "game/economy/currency_bar/IShopOpener.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class Assets;
class Object;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class ISaveFeature;
class RuntimeUIFeature;
class ShopController;
class TimerFeature;

/// The shop: its unlock flag, its button on the screen, opening and closing its popup, and the
/// day of its daily offers.
class ShopFeature : public BaseFeature<>, public IShopOpener {
 public:
  static constexpr std::string_view ShopUIFolder = "UI/Shop";
  static constexpr std::string_view PopupPath = "Shop/Shop_Main_popup";
  static constexpr std::string_view SaveKey = "IsShopUnlocked";
  static constexpr std::string_view LastDailyOffersSaveTimeKey = "LastDailyOffers";
  static constexpr std::string_view ModelPath = "ShopModel";

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  engine::Assets* _assets = nullptr;

  bool IsShopOpen = false;
  bool IsShopButtonCreated = false;
  /// The last shop popup that set itself up; reads as none once it has gone.
  engine::Handle<ShopController> shopController;

  void Initialize();
  void UnlockShop();
  bool IsShopUnlocked();
  void OpenShop(const std::string& shopSource) override;
  void OpenShopFromButton() { OpenShop("Shop_Button"); }
  void AddShopInQueue();
  void CloseShop();
  void SaveDailyOffersUseTime();
  bool IsDailyOffersFree();
  engine::Object* ShopButton() const { return button_.Get(); }

  static void Describe(engine::Schema<ShopFeature>& feature);

 private:
  engine::Handle<engine::Object> button_;
};

}  // namespace game
