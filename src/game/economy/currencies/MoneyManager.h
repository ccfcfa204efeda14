#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/EventList.h"
#include "game/economy/currencies/CurrencyManagerBase.h"

namespace game {

class AnalyticsFeature;
class HapticFeature;
class IDailyTaskProgress;
class PlayerBoostFeature;
class SceneFeature;

/// Where soft money comes from; tips and money stacks earn the player's income boosts.
enum class MoneySourceType { Other = 0, MoneyStack = 1, Tips = 2 };
constexpr auto EnumNames(MoneySourceType) {
  return std::array<std::string_view, 3>{"Other", "MoneyStack", "Tips"};
}

/// The soft money of the current shelter, the currency that pays for pads, rooms and workers.
/// One manager lives for the whole run (made with the other currencies at start-up); the
/// currencies feature swaps the balance when the player changes shelter. Every add applies the
/// multiplier and the player's income boost, reports to the daily tasks and raises, in order,
/// the labels' refresh, `AfterAdd` (the save) and `OnAddMoney` with the amount added. A spend is
/// all-or-nothing. The balance is exact up to 2^64 - 1, where it stays.
class MoneyManager : public CurrencyManagerBase {
 public:
  /// Factor applied to every add, kept as its absolute value.
  float Multiplier = 1;
  /// Raised after each add with the amount added (at most 2,147,483,647).
  engine::EventList<int> OnAddMoney;
  /// Raised after each successful spend.
  engine::EventList<> OnGiveMoney;

  /// The run's money manager in this world, or nullptr before it is made.
  static MoneyManager* BaseInstance(engine::World& world);

  uint64_t Money() const { return balance_; }
  engine::Label* MoneyText() const { return barLabel_.Get(); }

  void Add(int value, MoneySourceType sourceType);
  /// Truncated toward zero (saturating; not-a-number is 0), added as `Other`.
  void Add(float value);
  void Add(uint32_t value);
  bool Buy(uint32_t value);
  /// The same bits as unsigned: a negative price is refused.
  bool Buy(int value) { return Buy(static_cast<uint32_t>(value)); }
  bool Buy(uint64_t price);
  /// The boost part of an add: a fraction of the base value for tips and money stacks, else 0.
  float GetMoneyBonus(int baseValue, MoneySourceType sourceType) const;

  void SetCount(uint64_t count) override;
  void SetMultiplier(float value);
  void ResetMultiplier() { Multiplier = 1; }

  void TutorialIncome(int value);
  void LevelUpRevard(int value);
  void LevelUpRVReward(int value);
  void OnMoneyCollected(int value, std::string source, std::string area, int sourceLevel,
                        MoneySourceType sourceType);

  /// Banknotes collected in a run from one area are reported to analytics as one income:
  /// `AddCollected` pools each one's source, `OnMoneyCollectedEnd` sends the pooled report.
  void AddCollected(std::string source, std::string area, int sourceLevel);
  void OnMoneyCollectedEnd();
  void clearCollected();
  /// The pooled source, area and level (shared for the run).
  const std::string& pooledSource() const;
  const std::string& pooledArea() const;
  int pooledSourceLevel() const;

  void OnCreated() override;
  void OnStart() override { ResetText(); }

  static void Describe(engine::Schema<MoneyManager>& manager);

 protected:
  engine::Label* BarLabel(CurrenciesFeature& currencies) override;

 private:
  /// The common add: `value` as passed goes to the daily task, its boosted magnitude to the balance.
  void AddAmount(int64_t value, MoneySourceType sourceType);
  void AddFromInt(int value) { Add(value, MoneySourceType::Other); }
  bool BuyFromInt(int value) { return Buy(value); }

  AnalyticsFeature* _analyticsFeature = nullptr;
  PlayerBoostFeature* _playerBoostFeature = nullptr;
  HapticFeature* _hapticFeature = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  IDailyTaskProgress* _dailyTaskFeature = nullptr;
};

}  // namespace game
