#include "game/shelter/rooms/RoomIncomeConfig.h"

namespace game {
namespace {

/// The income of `level` from a list whose first entry is level 2 and whose last entry
/// holds beyond it; the base amount below level 2.
int Lookup(unsigned level, int base, const std::vector<int>& byLevel) {
  if (level < 2) return base;
  if (byLevel.empty()) return 0;
  size_t at = level - 2;
  return at < byLevel.size() ? byLevel[at] : byLevel.back();
}

}  // namespace

int RoomIncomeConfig::EnterIncome(unsigned level, RoomVariations variation) const {
  switch (variation) {
    case RoomVariations::First:
      return Lookup(level, BaseEnterIncome, IncomeByEnterV1);
    case RoomVariations::Second:
      return Lookup(level, BaseEnterIncome, IncomeByEnterV2);
    case RoomVariations::Premium:
      return Lookup(level, BaseEnterIncome, IncomeByEnterVPremium);
  }
  return level < 2 ? BaseEnterIncome : 0;
}

int RoomIncomeConfig::UseIncome(unsigned level, RoomVariations variation) const {
  switch (variation) {
    case RoomVariations::First:
      return Lookup(level, BaseUseIncome, IncomeByUseV1);
    case RoomVariations::Second:
      return Lookup(level, BaseUseIncome, IncomeByUseV2);
    case RoomVariations::Premium:
      return Lookup(level, BaseUseIncome, IncomeByUseVPremium);
  }
  return level < 2 ? BaseUseIncome : 0;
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
