#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/economy/video_placements/MoneyBagType.h"
#include "game/economy/video_placements/MoveToClosestPointBehind.h"

namespace game {

class AnalyticsFeature;
class CurrenciesFeature;

/// The money-bag pad: a pick-up worth the current money-bag reward, shown behind the player
/// by its mover, in the look that fits the size of the reward. Scene wiring shows it, offers
/// the video and pays the bonus once it was watched or the bag was taken.
class RV_ActivatorBySum : public engine::Component {
 public:
  /// In increasing threshold order.
  std::vector<engine::Handle<MoneyBagType>> moneyBagTypes;
  engine::Handle<MoneyBagType> currentMoneyBagType;
  engine::Handle<MoneyBagType> presiousType;
  int moneyBonus = 0;
  int currentMoneyBonus = 0;
  engine::EventList<int> OnGiveRewardBonus;
  engine::EventList<int> OnShow;
  engine::Handle<MoveToClosestPointBehind> moveToBehindPlayerScript;
  AnalyticsFeature* _analyticsFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;

  void ShowActivator();
  void HideActivator();
  void SetMoneyBonus(int bonus) { moneyBonus = bonus; }
  /// The last look whose threshold the reward reaches; unchanged when none does.
  void UpdateCurrentMoneyBagType();
  void AddMoney(int value);
  void AddCurrency(int value);
  /// Pays the bag as a plain reward, and as a video's reward.
  void GiveReward();
  void GiveRVReward();

  void OnCreated() override;
  static void Describe(engine::Schema<RV_ActivatorBySum>& pad);

 private:
  void UpdateVisualInfo();
  void HideAllExcept(const engine::Handle<MoneyBagType>& kept);
  void Pay(const char* category);
};

}  // namespace game
