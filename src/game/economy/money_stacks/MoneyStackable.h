#pragma once

#include <string>
#include <vector>

#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/ObjectToStack.h"

namespace game {

class MoneyStackable;

/// The tip banknotes lying in the shelter, for the tips collector to gather; shared for the
/// run. A banknote tagged "Money" joins when made and leaves when its flight ends.
struct MoneyTipsStatics {
  std::vector<engine::Handle<MoneyStackable>> MoneyTips;
};

/// A banknote: in a money stack, dropped by a room or lying as a tip. Flown into the player it
/// pays its own `cost` at the top of its flight (unless a money stack has already paid for
/// it), and is gone two seconds after landing.
class MoneyStackable : public ObjectToStack {
 public:
  static constexpr const char* TipTag = "Money";
  static constexpr double LingerSeconds = 2;

  bool AddMoney = true;
  MoneySourceType sourceType = MoneySourceType::Tips;
  engine::EventList<> OnCollect;
  engine::EventList<> CollectStart;
  std::string source;
  std::string area;
  int sourceLevel = 0;

  static std::vector<engine::Handle<MoneyStackable>>& MoneyTips(engine::World& world);

  int cost() const { return _cost; }
  void SetCost(int newCost) { _cost = newCost; }
  void SetRemoveJumpValues(const TweenJumpValues& newJumpValues) { RemoveJump = newJumpValues; }
  void SetRemoveScaleValues(const TweenScaleValues& newScaleValues) { RemoveScale = newScaleValues; }

  void OnCollectStart() override;
  void OnCollectEnd() override;
  void OnCreated() override;

  static void Describe(engine::Schema<MoneyStackable>& banknote);

 protected:
  /// A banknote flies once: a second request would pay it twice.
  bool FliesAgain() const override { return false; }

 private:
  void LeaveTips();
  int _cost = 0;
};

}  // namespace game
