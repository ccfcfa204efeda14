#pragma once

#include <string>

#include "engine/reflect/Schema.h"
#include "game/framework/popups/BasePopupModel.h"

namespace game {

/// The rules of offline income: how it is sized (from the money bag, or per minute), the most
/// and fewest minutes that count, what the gem option multiplies and costs, and the buy pad
/// whose purchase opens it.
class OfflineIncomeModel : public BasePopupModel {
 public:
  bool IsRewardByRewardManager = true;
  float maxOfflineTime = 120;
  float anchorCoefficient = 1.1f;
  float incomeMultiplier = 1.1f;
  float minTimeForIncome = 5;
  int gemCost = 3;
  std::string UnlockBuyingZone;

  static void Describe(engine::Schema<OfflineIncomeModel>& model) {
    model.Base<BasePopupModel>()
        .Field("IsRewardByRewardManager", &OfflineIncomeModel::IsRewardByRewardManager)
        .Field("maxOfflineTime", &OfflineIncomeModel::maxOfflineTime)
        .Field("anchorCoefficient", &OfflineIncomeModel::anchorCoefficient)
        .Field("incomeMultiplier", &OfflineIncomeModel::incomeMultiplier)
        .Field("minTimeForIncome", &OfflineIncomeModel::minTimeForIncome)
        .Field("gemCost", &OfflineIncomeModel::gemCost)
        .Field("UnlockBuyingZone", &OfflineIncomeModel::UnlockBuyingZone);
  }
};

}  // namespace game
