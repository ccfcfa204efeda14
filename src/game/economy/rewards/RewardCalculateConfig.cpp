/*
 * Turns an anchor value and a purchase count into a reward, for both the configuration and the
 * plain record. The shared templates read the formula's fields and its `TrueCoeff`, which is where
 * the two differ. The regression path lowers and rounds the coefficient, lifts it to the minimum,
 * multiplies by the anchor and rounds to a hundred. The basic path multiplies once and cuts the
 * fraction.
 */
#include "game/economy/rewards/RewardCalculateConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {
namespace {

// Negative, so the steps are added to the start value.
constexpr float kCoeffStep = -0.1f;

/// `start` lowered by 0.1 for each whole step of purchases, in single precision, then rounded
/// to `digits` decimals with halves to even.
float RoundedCoeff(float start, int buys, int digits) {
  // Whole division: 0 to 3 purchases give no step, 4 to 7 give one. Both formula forms take the
  // step size from `RewardCalculateConfig`.
  int steps = buys / RewardCalculateConfig::DecreaseStep;
  // A start of 1.625 after 9 purchases is lowered by two steps to 1.425, which one decimal rounds
  // to 1.4.
  float raw = start + static_cast<float>(steps) * kCoeffStep;
  // The clamp makes negative digits act as 0 and keeps the scale at or below 10 to the 15th.
  double scale = std::pow(10.0, std::clamp(digits, 0, 15));
  return static_cast<float>(engine::RoundHalfToEven(static_cast<double>(raw) * scale) / scale);
}

/// The coefficient times the anchor, to the nearest hundred.
int RegressedReward(float coeff, int anchor) {
  // A coefficient of 1.4 and an anchor of 1230 give 1722, which becomes 1700.
  float product = coeff * static_cast<float>(anchor);
  return engine::SaturatingCast<int>(NumbersExtended::RoundToNearest(product, 100.0f));
}

int Truncated(float coeff, int anchor) {
  return engine::SaturatingCast<int>(coeff * static_cast<float>(anchor));
}

/// The regression reward of either form of the formula, logged under its description.
template <typename Formula>
int Regressed(const Formula& formula, int anchor, int buys, const std::string& description) {
  // The minimum is applied after rounding, so `MinCoeff` itself is used unrounded. With the
  // configuration's defaults, 48 purchases give 0.425, rounded to 0.4 and then lifted to 0.5.
  float coeff = std::max(formula.GetRoundedCoeff(buys), formula.MinCoeff);
  int reward = RegressedReward(coeff, anchor);
  engine::Log::Info("CalculatedReward: {} for '{}' with anchor {}, buys {}, coefficient {}.", reward,
                    description, anchor, buys, coeff);
  return reward;
}

template <typename Formula>
void LogBasic(const Formula& formula, int anchor, const std::string& description) {
  // Logs the product without the step down, the minimum or the rounding to a hundred.
  engine::Log::Info("CalculatedReward:  {} for '{}' with anchor {}.", Truncated(formula.TrueCoeff(), anchor),
                    description, anchor);
}

}  // namespace

float RewardCalculateConfig::GetRoundedCoeff(int buysNumber) const {
  return RoundedCoeff(TrueCoeff(), buysNumber, RoundDigits);
}

int RewardCalculateConfig::GetRegressedRewardAsInt(int anchorValue, int buysNumber) const {
  // This form has no description, so its log line shows an empty name.
  return Regressed(*this, anchorValue, buysNumber, "");
}

void RewardCalculateConfig::GetCalculatedRegressionReward(int anchorValue, int buysNumber) const {
  // Run for the log line alone; the reward is discarded.
  static_cast<void>(GetRegressedRewardAsInt(anchorValue, buysNumber));
}

void RewardCalculateConfig::GetBasicCalculatedReward(int anchorValue) const {
  LogBasic(*this, anchorValue, "");
}

// Leaves out the offset: with the default 1.5 an anchor of 1000 returns 1500, while
// `GetBasicCalculatedReward` logs 1625.
int RewardCalculateConfig::BasicReward(int anchorValue) const { return Truncated(InitialCoeff, anchorValue); }

void RewardCalculateConfig::Describe(engine::Schema<RewardCalculateConfig>& config) {
  config.Base<BaseControllerConfig>()
      .Field("InitialCoeff", &RewardCalculateConfig::InitialCoeff)
      .Field("MinCoeff", &RewardCalculateConfig::MinCoeff)
      .Field("RoundDigits", &RewardCalculateConfig::RoundDigits)
      .Field("IsAutoUpdated", &RewardCalculateConfig::IsAutoUpdated)
      .Field("AutoUpdateFormulaType", &RewardCalculateConfig::AutoUpdateFormulaType);
}

float RewardCalculateGroup::GetRoundedCoeff(int buysNumber) const {
  // No offset here: the default start of 1 becomes 0.9 after 4 purchases.
  return RoundedCoeff(TrueCoeff(), buysNumber, RoundDigits);
}

int RewardCalculateGroup::GetRegressedRewardAsInt(int anchorValue, int buysNumber) const {
  return Regressed(*this, anchorValue, buysNumber, Description);
}

void RewardCalculateGroup::GetCalculatedRegressionReward(int anchorValue, int buysNumber) const {
  static_cast<void>(GetRegressedRewardAsInt(anchorValue, buysNumber));
}

void RewardCalculateGroup::GetBasicCalculatedReward(int anchorValue) const {
  LogBasic(*this, anchorValue, Description);
}

void RewardCalculateGroup::Describe(engine::Schema<RewardCalculateGroup>& group) {
  // The record has no configuration base, so its fields are registered directly on the schema.
  group.Field("Description", &RewardCalculateGroup::Description)
      .Field("InitialCoeff", &RewardCalculateGroup::InitialCoeff)
      .Field("MinCoeff", &RewardCalculateGroup::MinCoeff)
      .Field("RoundDigits", &RewardCalculateGroup::RoundDigits)
      .Field("IsAutoUpdated", &RewardCalculateGroup::IsAutoUpdated)
      .Field("AutoUpdateFormulaType", &RewardCalculateGroup::AutoUpdateFormulaType);
}

}  // namespace game
