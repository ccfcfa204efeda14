#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class RewardsValueFeature;

/// A label that shows a money amount in the game's money format with two decimals.
class MoneyText : public engine::Component {
 public:
  static constexpr int Decimals = 2;

  /// Taken from the label on the same object when not set.
  engine::Handle<engine::Label> textMesh;

  void OnStart() override { Start(); }
  /// The start step; a subclass may replace it.
  virtual void Start() { UpdateMesh(); }
  void UpdateMesh();
  void SetMoney(int amount);
  void SetMoney(float amount);

  static void Describe(engine::Schema<MoneyText>& text);
};

/// The money-bag reward, times `multiplier` and rounded to a hundred, kept up to date as the
/// reward values change.
class MoneyBagRewardText : public MoneyText {
 public:
  float multiplier = 1.6f;

  void Start() override;
  /// Shows the current money-bag reward.
  void UpdateText();
  void UpdatedSetMoney(int amount);

  static void Describe(engine::Schema<MoneyBagRewardText>& text);

 private:
  RewardsValueFeature* _rewardsValueFeature = nullptr;
};

}  // namespace game
