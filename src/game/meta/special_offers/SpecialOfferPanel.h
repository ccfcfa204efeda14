#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class AnalyticsFeature;
class BasicTimer;
class ISaveFeature;
class PurchaseRewardFeature;
class SpecialOfferController;
class TimerFeature;

/// The shop's card of one special offer: it reads the offer from the offer's popup template,
/// removes itself when the offer is bought or blocked, shows the offer's countdown and its
/// discount, and grants the offer at most once while it exists.
class SpecialOfferPanel : public engine::Component {
 public:
  /// The offer's popup template, by name under the popups' folder.
  std::string specialOfferController;
  bool hideIfBought = true;
  std::vector<std::string> notShowWhenBoughtOffers;
  std::vector<engine::Handle<engine::Object>> objectsToShowOnDiscount;
  engine::Handle<engine::Object> TimerObject;
  engine::Handle<engine::Label> timerText;
  engine::Handle<engine::Button> _button;
  std::function<void()> OnPurchase = [] {};
  bool isOfferPurchased = false;
  std::shared_ptr<BasicTimer> _timer;

  ISaveFeature* _saveFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  PurchaseRewardFeature* _purchaseRewardFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;

  /// Called by the shop as it sets up: true when the card was removed.
  bool CheckBought();
  void UpdateTimer();
  void TakeOffer();

  SpecialOfferController* Offer() const;

  static void Describe(engine::Schema<SpecialOfferPanel>& panel);

 private:
  engine::Connection tick_;
};

}  // namespace game
