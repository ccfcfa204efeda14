#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/meta/endless_offer/EndlessOfferModel.h"

namespace engine {
class Button;
class ImageView;
class Label;
class Slider;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class BasicTimer;
class CurrenciesFeature;
class EndlessOfferFeature;
class LevelFeature;
class PurchaseRewardFeature;
class RewardsValueFeature;
class RuntimeUIFeature;
class TimerFeature;

/// One slot of the endless row: the card at its own chain position, with its rewards, its
/// rarity's colour and the cover of a locked card. Only the unlocked first slot pays, once.
class EndlessOffer_Offer : public engine::Component {
 public:
  RewardsValueFeature* _anchorValueFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  EndlessOfferFeature* _endlessOfferFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;

  std::shared_ptr<EndlessOfferRewardConfig> offerReward;
  /// This slot's chain position; kept by the slot, as one card may sit in two slots.
  int position = 0;
  bool isUnlocked = false;
  bool isFading = false;
  engine::Handle<engine::Object> elementTemplate;
  engine::Handle<engine::Transform> LayoutGroupParent;
  engine::Handle<engine::ImageView> buttonImage;
  engine::Handle<engine::ImageView> fadeImage;
  engine::Handle<engine::Label> indexText;
  engine::Handle<engine::Label> priceText;
  engine::Handle<engine::Button> ClaimButton;
  engine::Vec3 originalScale{1.0f};
  float scaleFactor = 0.97f;
  float duration = 0.2f;

  void Init(std::shared_ptr<EndlessOfferRewardConfig> reward, int chainPosition);
  void SetUnlock(bool value);
  void TryClaim();
  void GiveReward(bool result);
  void Fade();
  void FadeOut(float seconds);
  void OnPointerDown();
  void OnPointerUp();

  static void Describe(engine::Schema<EndlessOffer_Offer>& offer);

 private:
  engine::Task ScrollAfterClaim();
  engine::Task scroll_;
  engine::Connection click_;
};

/// The endless offer's popup: a row of card slots along the day's chain, the bonus bar with its
/// three chests and the countdown to midnight. A claim pays the first card, and a moment later
/// the row moves on by one.
class EndlessOfferController : public BasePopupController<EndlessOfferModel> {
 public:
  EndlessOfferFeature* _endlessOfferFeature = nullptr;
  RewardsValueFeature* _anchorValueFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  PurchaseRewardFeature* _purchaseRewardFeature = nullptr;

  std::vector<engine::Handle<EndlessOffer_Offer>> offers;
  engine::Handle<engine::Slider> BonusPointsSlider;
  engine::Handle<engine::Label> BonusPointsValueText;
  std::vector<engine::Handle<engine::Label>> BonusRewardTexts;
  engine::Handle<engine::Label> timerText;
  engine::Handle<engine::Button> CloseButton;
  float moveDuration = 1.5f;
  int BonusPointsValue = 0;
  bool isAnimating = false;
  std::shared_ptr<BasicTimer> timer;

  void ResetProgress();
  void CloseEndlessOffer();
  void Scroll();
  void UpdateOffer(EndlessOffer_Offer& offer);
  void UpdateSlider();
  void GiveChestReward(int chestIndex);
  std::string GetColor(Enums::Rarity rarity) const;
  static std::string TimerLabel(int seconds);

  static void Describe(engine::Schema<EndlessOfferController>& popup);

 protected:
  void OnInitialize() override;

 private:
  engine::Task ScrollSequence();
  engine::Task scrolling_;
  engine::Connection tick_;
};

}  // namespace game
