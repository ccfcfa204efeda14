#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/core/Maths.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class AdsFeature;
class AnalyticsFeature;
class ISaveFeature;
class PurchaseRewardFeature;
class RewardsValueFeature;
class RuntimeUIFeature;
class ShopFeature;
struct AdsOffer;
struct Offer;

enum class PurcaseType { IAP = 0, ADS = 1, CashOffer = 2 };

/// A card of the shop: shows its offer and grants it through the reward showcase (closing the
/// shop first). Gem packs grant at once, money offers for gems. It acts only while the shop is
/// open and settled, so a second press while the shop closes grants nothing.
class PurchasePanel : public engine::Component {
 public:
  ShopFeature* _shopFeature = nullptr;
  RewardsValueFeature* _anchorValueFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  AdsFeature* _AdsFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  PurchaseRewardFeature* _purchaseRewardFeature = nullptr;

  PurcaseType purcaseType = PurcaseType::IAP;
  const Offer* currentOffer = nullptr;
  engine::Vec3 originalScale{1.0f};
  engine::Handle<engine::Label> _priceText;
  engine::Handle<engine::Label> _rewardText;
  engine::Handle<engine::Object> DisabledUi;
  engine::Handle<engine::Button> _button;
  float scaleFactor = 0.95f;
  float duration = 0.2f;
  /// Whether the shop around the card takes presses now; set by the shop.
  std::function<bool()> shopActive = [] { return true; };

  virtual void Initialize(const Offer* offer);
  virtual void TryToGive();
  virtual void GiveReward(bool result);
  void ShowDisableUI();
  void OnPointerDown();
  void OnPointerUp();

  static std::string TypeName(PurcaseType type);
  static void Describe(engine::Schema<PurchasePanel>& panel);

 protected:
  void BindButton();
  engine::Connection click_;
};

/// The card of a daily offer: a video per take (the first of a day free where the offer says
/// so), up to the day's limit, then a cover until the next day.
class AdsPurchasePanel : public PurchasePanel {
 public:
  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::Object> hintHandObject;
  engine::Handle<engine::Object> rvRoot;
  engine::Handle<engine::Object> rvBaseIcon;
  engine::Handle<engine::Label> rvCountsText;
  engine::Handle<engine::Object> rvLoadingIcon;
  bool lastRes = true;
  AdsOffer* PanelOffer = nullptr;
  AdsFeature* _adsFeature = nullptr;

  void Initialize(const Offer* offer) override;
  void TryToGive() override;
  void GiveReward(bool result) override;
  void Frame(float dt);

  static void Describe(engine::Schema<AdsPurchasePanel>& panel);

 private:
  engine::Task FlingAfterHint();
  engine::Task fling_;
  bool videoRunning_ = false;
};

/// A label of the shop's cards: a prefix and an amount, by default a multiple of the next
/// pad's price.
class TextUpdater : public engine::Component {
 public:
  bool UpdateInStart = true;
  bool UseAnchor = true;
  std::string _Before = "Cash $";
  int amount = 1;
  engine::Handle<engine::Label> text;
  RewardsValueFeature* _anchorValueFeature = nullptr;

  void OnStart() override;

  static void Describe(engine::Schema<TextUpdater>& updater);
};

}  // namespace game
