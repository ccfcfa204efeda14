#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/meta/showcase/OfferRewards.h"
#include "game/meta/showcase/PurchaseShowcaseModel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class BasicTimer;
class ISaveFeature;
class PurchaseRewardFeature;
class ShopFeature;
class TimerFeature;

/// A special offer: at once the offer's definition (id, rewards, one-time and discount flags,
/// timer length, the offers that block it) and the popup that shows it. Taking it grants its
/// rewards through the reward feature, once per popup; a one-time offer is then bought for good
/// and its popup hides itself unseen from then on.
class SpecialOfferController : public BasePopupController<NoPopupModel> {
 public:
  static constexpr const char* PremiumPack = "Offer_Window_PremiumPack";

  std::string offerName;
  std::string offerId;
  bool isOneTimeOffer = true;
  bool isDiscounted = false;
  std::vector<engine::Handle<engine::Object>> objectsToShowOnDiscount;
  bool isTimerUsed = false;
  float timerTime = 600;
  ScalableSprite mainRewardScreenIcon;
  std::vector<std::shared_ptr<PurchaseReward>> rewards;
  /// The templates (names under the popups' folder) of the offers that, once bought, block it.
  std::vector<std::string> notShowWhenBoughtOffers;
  std::string moneyPrefix = "$";
  std::string gemPrefix;
  engine::Handle<engine::Button> buyButton;
  engine::Handle<engine::Button> exitButton;
  engine::Handle<engine::Label> moneyText;
  engine::Handle<engine::Label> gemText;
  engine::Handle<engine::Label> timerText;

  bool isDiscountActive = false;
  std::shared_ptr<BasicTimer> timer;

  ShopFeature* _shopFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  PurchaseRewardFeature* _purchaseRewardFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;

  void PopUpShow() override;
  void ActivateDiscount();
  float GetTimerTime() const { return timerTime; }
  void TakeOffer();
  void ExitOffer();

  /// True for a one-time offer whose bought key is in the general file.
  bool IsOfferBought();
  bool IsBlockedByOtherBoughtOffers();

  /// The countdown text of `t` seconds left.
  static std::string TimerLabel(float t);
  /// The offer component of a popup template, read without making a copy; nullptr when none.
  static SpecialOfferController* OfTemplate(engine::World& world, const std::string& templateName);
  static std::string BoughtKey(const std::string& id) { return id + "IsOfferBought"; }
  static std::string DiscountKey(const std::string& id) { return "DiscountAllowed_" + id; }

  static void Describe(engine::Schema<SpecialOfferController>& popup);

 protected:
  void OnInitialize() override;

 private:
  void BindTimer();
  void UnBindTimer();
  void UpdateCurrencyText();

  engine::Connection tick_;
  bool taken_ = false;
};

/// Whether any of the listed offer templates is bought (its key present in the general file).
bool AnyOfferBought(engine::World& world, ISaveFeature& saves, const std::vector<std::string>& templates,
                    bool logBlocker);

}  // namespace game
