#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

class AnalyticsFeature;
class BuyController;
class DiInstanceGenerator;
class RewardedVideoBannerManager;

/// Stands beside a buy pad and helps a player who is stuck on it: standing still on an
/// unfinished pad with no soft money at all, the player is offered, on the banner over the pad,
/// to finish it at once for gems (two gems per money-bag reward of what is left) or to pay one
/// money-bag reward into it for a rewarded video. The pad switches its helper on or off by its
/// place in the purchase sequence; a disabled helper offers nothing, though wired calls still
/// reach it.
class BuyingHelper : public engine::Component {
 public:
  DiInstanceGenerator* _container = nullptr;
  /// The pad helped; the one on the same object when none is authored.
  engine::Handle<game::BuyController> BuyController;
  /// The banner while this helper's offer is open on it.
  engine::Handle<RewardedVideoBannerManager> CurrentUIPrevab;
  /// The gem price of the last offer.
  int Price = 0;
  AnalyticsFeature* _analyticsFeature = nullptr;

  /// Offers help when the player stands still on the unfinished pad with no money; called
  /// while the player stays on the pad.
  void TryShow();
  /// Finishes the pad as if its price had been paid (the banner has already taken the gems).
  void FreeBuy();
  /// Pays `reward` into the pad, as after a watched video.
  void FreeBuy(int reward);
  /// Closes this helper's offer when it is still the one on the banner, and forgets the view.
  void DestroyCurrentUI();

  static int GetPercentageLevel(unsigned currentValue, unsigned maxValue);
  static float GetFloatPercentageLevel(unsigned currentValue, unsigned maxValue);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(engine::Schema<BuyingHelper>& helper);

 private:
  void Subscribe();
  void Unsubscribe();

  engine::Connection padActivated_;
  /// The offer this helper put on the banner, so that closing acts only on its own offer.
  engine::Handle<engine::Component> offer_;
};

}  // namespace game
