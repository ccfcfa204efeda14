#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

class Player;

/// Gathers every loose tip banknote of the shelter into the player at once, and tells what
/// they are worth together.
class TipsCollector : public engine::Component {
 public:
  TweenJumpValues moneyJumpValues;
  int minimumMoneyToShow = 500;
  TweenScaleValues moneyScaleValues;
  /// World units per second of a banknote's flight.
  float speed = 10;
  int collectedTipsAmount = 0;
  engine::EventList<int> OnShowTipAmount;
  engine::Handle<Player> player;

  void OnCreated() override;
  void CollectTips();
  void ShowTipAmount();
  void ChangeActiveByMoneyCheck(engine::Object* shown);
  /// The value of the loose banknotes that still exist.
  int TipsTotal();

  static void Describe(engine::Schema<TipsCollector>& collector);
};

}  // namespace game
