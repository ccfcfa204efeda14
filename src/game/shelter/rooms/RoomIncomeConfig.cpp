/*
 * Looks up what a room pays for one entry or one use, given its level and variant. Both public
 * methods hand their own base amount and three lists to the shared Lookup, so the level rules live
 * in one place. Describe binds the same fields to their names in the schema.
 */
#include "game/shelter/rooms/RoomIncomeConfig.h"

namespace game {
namespace {

/// The income of `level` from the list of the room's variant, whose first entry is level 2
/// and whose last entry holds beyond it; the base amount below level 2.
int Lookup(unsigned level, RoomVariations variation, int base, const std::vector<int>& first,
           const std::vector<int>& second, const std::vector<int>& premium) {
  if (level < 2) return base;
  const std::vector<int>* byLevel = variation == RoomVariations::First     ? &first
                                    : variation == RoomVariations::Second  ? &second
                                    : variation == RoomVariations::Premium ? &premium
                                                                           : nullptr;
  // An empty list pays 0, not the base amount, and so does a variation outside the three named
  // ones.
  if (byLevel == nullptr || byLevel->empty()) return 0;
  // The level is at least 2 here, so the unsigned subtraction cannot wrap. With a list of 10, 20,
  // 30, level 3 reads index 1 and pays 20, while level 7 asks for index 5 and pays the last entry,
  // 30.
  size_t at = level - 2;
  return at < byLevel->size() ? (*byLevel)[at] : byLevel->back();
}

}  // namespace

int RoomIncomeConfig::EnterIncome(unsigned level, RoomVariations variation) const {
  return Lookup(level, variation, BaseEnterIncome, IncomeByEnterV1, IncomeByEnterV2, IncomeByEnterVPremium);
}

int RoomIncomeConfig::UseIncome(unsigned level, RoomVariations variation) const {
  return Lookup(level, variation, BaseUseIncome, IncomeByUseV1, IncomeByUseV2, IncomeByUseVPremium);
}

void RoomIncomeConfig::Describe(engine::Schema<RoomIncomeConfig>& config) {
  using Self = RoomIncomeConfig;
  config.Base<BaseControllerConfig>()
      .Field("AddMoneyByEnter", &Self::AddMoneyByEnter)
      .Field("BaseEnterIncome", &Self::BaseEnterIncome)
      .Field("IncomeByEnterV1", &Self::IncomeByEnterV1)
      .Field("IncomeByEnterV2", &Self::IncomeByEnterV2)
      .Field("IncomeByEnterVPremium", &Self::IncomeByEnterVPremium)
      .Field("AddMoneyByUse", &Self::AddMoneyByUse)
      .Field("BaseUseIncome", &Self::BaseUseIncome)
      .Field("IncomeByUseV1", &Self::IncomeByUseV1)
      .Field("IncomeByUseV2", &Self::IncomeByUseV2)
      .Field("IncomeByUseVPremium", &Self::IncomeByUseVPremium);
}

}  // namespace game
