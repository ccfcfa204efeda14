#pragma once

#include <string>

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// One reward formula over the anchor value (the price of the next buy pad) and the purchase
/// count. The coefficient starts at `TrueCoeff` and drops by 0.1 every `DecreaseStep`
/// purchases, never below `MinCoeff` in the regression reward, which is rounded to a hundred;
/// the basic reward is `InitialCoeff` times the anchor. Rewards saturate at the ends of the
/// integer range, and a reward that is not a number is 0.
class RewardCalculateConfig : public BaseControllerConfig {
 public:
  static constexpr int DecreaseStep = 4;
  /// What the coefficient starts above `InitialCoeff`.
  static constexpr float CoeffOffset = 0.125f;

  float InitialCoeff = 1.5f;
  float MinCoeff = 0.5f;
  int RoundDigits = 1;
  bool IsAutoUpdated = false;
  /// 1: the regression reward; anything else: the basic one.
  int AutoUpdateFormulaType = 0;

  float TrueCoeff() const { return InitialCoeff + CoeffOffset; }
  float GetRoundedCoeff(int buysNumber) const;
  int GetRegressedRewardAsInt(int anchorValue, int buysNumber) const;
  /// The regression reward, only logged.
  void GetCalculatedRegressionReward(int anchorValue, int buysNumber) const;
  /// Logs `TrueCoeff` times the anchor.
  void GetBasicCalculatedReward(int anchorValue) const;
  /// `InitialCoeff` times the anchor, cut to a whole number.
  int BasicReward(int anchorValue) const;

  static void Describe(engine::Schema<RewardCalculateConfig>& config);
};

/// The same formulas as a plain record, without the offset of the coefficient, that names its
/// `Description` in its log lines.
struct RewardCalculateGroup {
  static constexpr int DecreaseStep = 4;

  std::string Description;
  float InitialCoeff = 1;
  float MinCoeff = 0.5f;
  int RoundDigits = 1;
  bool IsAutoUpdated = false;
  int AutoUpdateFormulaType = 0;

  float TrueCoeff() const { return InitialCoeff; }
  float GetRoundedCoeff(int buysNumber) const;
  int GetRegressedRewardAsInt(int anchorValue, int buysNumber) const;
  void GetCalculatedRegressionReward(int anchorValue, int buysNumber) const;
  void GetBasicCalculatedReward(int anchorValue) const;

  static void Describe(engine::Schema<RewardCalculateGroup>& group);
};

}  // namespace game
