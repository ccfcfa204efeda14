#pragma once

#include <vector>

#include "game/framework/core/BaseControllerConfig.h"
#include "game/shelter/rooms/RoomVariations.h"

namespace game {

/// What a room earns, in banknotes: on every hobo sent to one of its stations and on every
/// use. Levels below 2 earn the base amounts; from level 2 on, each variant has its own list,
/// whose first entry is level 2 and whose last entry holds for every level beyond it.
class RoomIncomeConfig : public BaseControllerConfig {
 public:
  bool AddMoneyByEnter = false;
  int BaseEnterIncome = 0;
  std::vector<int> IncomeByEnterV1;
  std::vector<int> IncomeByEnterV2;
  std::vector<int> IncomeByEnterVPremium;
  bool AddMoneyByUse = false;
  int BaseUseIncome = 0;
  std::vector<int> IncomeByUseV1;
  std::vector<int> IncomeByUseV2;
  std::vector<int> IncomeByUseVPremium;

  int EnterIncome(unsigned level, RoomVariations variation) const;
  int UseIncome(unsigned level, RoomVariations variation) const;

  static void Describe(engine::Schema<RoomIncomeConfig>& config);
};

}  // namespace game
