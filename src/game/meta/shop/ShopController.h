#pragma once

#include <string>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/core/Handle.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/meta/shop/ShopPopupModel.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class AdsPurchasePanel;
class AnalyticsFeature;
class ISaveFeature;
class PurchasePanel;
class RuntimeUIFeature;
class ShopFeature;
class SpecialOfferPanel;

/// The shop popup: gem packs, money for gems, daily video offers and the special offers' cards
/// in one scrolling list, or only a "no internet" face. Its panels slide in and out; it closes
/// when a card grants (the showcase follows) or when the player closes it.
class ShopController : public BasePopupController<ShopPopupModel> {
 public:
  ShopFeature* _shopFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;

  engine::Handle<engine::Object> activeShop;
  engine::Handle<engine::Object> noInternetShop;
  engine::Handle<engine::ScrollView> shopScrollRect;
  engine::Handle<engine::Transform> contentParent;
  std::vector<engine::Handle<PurchasePanel>> GemOffers;
  std::vector<engine::Handle<AdsPurchasePanel>> DailyOffers;
  std::vector<engine::Handle<PurchasePanel>> MoneyOffers;
  std::vector<engine::Handle<SpecialOfferPanel>> SpecialOffers;
  engine::Handle<engine::Button> CloseButton;
  engine::Handle<engine::Button> CloseButtonInactive;
  engine::Handle<engine::Object> _background;
  std::vector<engine::Handle<engine::Object>> _offersPanels;
  float dailyOffersOffset = 0.9f;
  float appearAnimationDuration = 0.5f;
  float disappeareAnimationDuration = 0.25f;
  int AppearMoveDistance = 50;
  engine::Ease showFadeEasing = engine::Ease::InQuad;
  engine::Ease showMoveEasing = engine::Ease::OutBack;
  engine::Ease hideFadeEasing = engine::Ease::OutQuad;
  engine::Ease hideMoveEasing = engine::Ease::InBack;

  void CloseShop();
  void ShowSpecialOffer(std::string path);
  bool IsActive() const { return _popupWindowState == PopupWindowState::Active; }

  static void Describe(engine::Schema<ShopController>& popup);

 protected:
  void OnInitialize() override;
  engine::Task ShowAnimation() override;
  engine::Task HideAnimation() override;

 private:
  void ConfigureUI();
  void SortContentLayout();
  engine::Task PanelIn(engine::Object* panel);
  engine::Task PanelOut(engine::Object* panel);
  engine::Task SlidePanel(engine::Object* panel, bool in, float seconds, engine::Ease move,
                          engine::Ease fade);
  bool Reachable() const;
};

}  // namespace game
