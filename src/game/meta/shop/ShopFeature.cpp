/*
 * Keeps the shop's lasting state and opens its popup. A saved flag decides whether the shop button
 * exists, and UnlockShop sets that flag and then builds the button through Initialize. OpenShop
 * loads the model, applies the daily limits and hands both to the popup system, with IsShopOpen
 * blocking a second opening until the popup's callback clears it. ShopController calls back here
 * for the day check of the daily offers.
 */
#include "game/meta/shop/ShopFeature.h"

#include "engine/content/Assets.h"
#include "engine/ui/Button.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/meta/shop/ShopController.h"
#include "game/meta/shop/ShopPopupModel.h"

namespace game {

// Without a save feature the shop counts as locked.
bool ShopFeature::IsShopUnlocked() {
  return _saveFeature != nullptr && _saveFeature->Load(SaveKey, false, SaveFileVariant::General);
}

// Safe to repeat: it does nothing while the shop is locked or once the button exists.
void ShopFeature::Initialize() {
  if (!IsShopUnlocked() || IsShopButtonCreated || _runtimeUIFeature == nullptr) return;
  engine::Object* made =
      _runtimeUIFeature->GenerateUIElement(std::string(ShopUIFolder) + "/Shop_Button", UI_Priority::Low);
  // The created flag stays unset on failure, so a later call tries again.
  if (made == nullptr) return;
  button_ = made;
  if (auto* button = made->GetComponent<engine::Button>())
    button->onClick.AddListener([this] { OpenShopFromButton(); });
  IsShopButtonCreated = true;
}

void ShopFeature::UnlockShop() {
  // Must come before Initialize, which reads the flag back from the save.
  if (_saveFeature != nullptr) _saveFeature->Save(true, SaveKey, SaveFileVariant::General);
  Initialize();
}

void ShopFeature::OpenShop(const std::string& shopSource) {
  if (IsShopOpen || _runtimeUIFeature == nullptr || _assets == nullptr) return;
  auto model = _assets->Load<ShopPopupModel>(ModelPath);
  if (!model) return;
  // Set only after the model has loaded; a failed load would otherwise block every later opening.
  IsShopOpen = true;
  model->RemoteSyncRvActivations();
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->LogShopEntered(shopSource, "MainShop");
    _analyticsFeature->PopUp_Click("ShopPopup");
  }
  _runtimeUIFeature->ShowPopUp(std::string(PopupPath), model, nullptr, [this] { IsShopOpen = false; });
}

void ShopFeature::AddShopInQueue() {
  if (_runtimeUIFeature == nullptr || _assets == nullptr) return;
  auto model = _assets->Load<ShopPopupModel>(ModelPath);
  if (!model) return;
  model->RemoteSyncRvActivations();
  _runtimeUIFeature->ShowPopUp(
      std::string(PopupPath), model, nullptr, [this] { IsShopOpen = false; }, true);
}

void ShopFeature::CloseShop() {
  // The handle is empty once the popup has gone, and the controller itself ignores the call unless
  // it is active.
  if (ShopController* shop = shopController.Get()) shop->CloseShop();
}

void ShopFeature::SaveDailyOffersUseTime() {
  if (_timerFeature != nullptr) _timerFeature->SaveCurrentDate(std::string(LastDailyOffersSaveTimeKey));
}

// Must be asked before SaveDailyOffersUseTime renews the date under the same key. Without a timer
// it answers false and saved counts stand.
bool ShopFeature::IsDailyOffersFree() {
  return _timerFeature != nullptr && _timerFeature->IsNewDay(std::string(LastDailyOffersSaveTimeKey));
}

void ShopFeature::Describe(engine::Schema<ShopFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&ShopFeature::_runtimeUIFeature)
      .Service(&ShopFeature::_saveFeature)
      .Service(&ShopFeature::_timerFeature)
      .Service(&ShopFeature::_analyticsFeature)
      .Service(&ShopFeature::_assets);
}

}  // namespace game
