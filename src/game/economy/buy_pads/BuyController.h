#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/economy/analytics/AnalyticsEnums.h"
#include "game/economy/buy_pads/BuyControllerConfig.h"
#include "game/economy/buy_pads/BuyPadServices.h"
#include "game/economy/buy_pads/IRoomProgress.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/helpers/TweenValues.h"

namespace engine {
class Assets;
}

namespace game {

class AnalyticsFeature;
class BuyControllerData;
class LevelFeature;

/// A buy pad: a progress pad whose maximum is a price in soft money. While the player stands
/// still on it, each tick of its stay zone takes one chunk of the price from the balance and a
/// banknote jumps from the player to the pad. Full, it saves itself as bought, runs what it
/// unlocks, flies stars, reports the spend and lets the purchase sequence open the next pad.
/// A pad saved as bought is restored on a later visit without payment.
class BuyController : public ProgressActivator {
 public:
  /// Divisor of the chunk formula: chunk = price / (ln(price) * SMART_VALUE).
  static constexpr int SMART_VALUE = 3;

  bool SpawnStars = true;
  std::shared_ptr<BuyControllerConfig> _config;
  bool DontActivateAnalytics = false;
  TransactionCategory Category = TransactionCategory::RoomUnlocked;
  TransactionSourceType SourceType = TransactionSourceType::Mandatory;
  std::string Area;
  int SourceLevel = 0;
  std::vector<engine::Handle<engine::Transform>> PointsToShowOnBuy;
  int ShowNextAmount = 0;
  engine::Handle<engine::WorldText> PriceText;
  /// Resource path of the banknote template.
  std::string MoneyPrefab;
  float density = 5;
  TweenJumpValues MoneyJump;
  float StayTimeToActivate = 0;
  bool SmartBuyValue = true;
  double _nextSpawTime = -std::numeric_limits<double>::infinity();
  bool _isActivate = false;
  engine::Handle<engine::Transform> _PlayerHandler;
  std::string UnlockedTaskId;
  int _index = 0;
  bool ShowObjects = true;

  void Activate(engine::Transform* t) override;
  void OnCapacitySetetd() override;
  void PlayerExit(engine::Transform* player) override;
  using ProgressActivator::Add;
  void Add(int value) override;

  void PlayerOn(engine::Transform* target);
  void GetMoney(int value);
  void ForceGetMoney(int value);
  void SetPrice(uint32_t newPrice) { MaxCapacity = newPrice; }
  void SetIndex(int index);
  void SetConfig(std::shared_ptr<BuyControllerConfig> config);
  int StarCounts() const { return _config ? _config->starsByPurchase : 2; }
  void SetArea() { Area = object().name; }
  void resetTesxt();
  void AnimateMoneyAddition();
  void Load();
  void ActivateWithoutShow();
  bool IsBought() const { return _isActivate; }

  /// The chunk that the formula takes of `price`, at least 1.
  static int SmartChunk(uint32_t price);

  void OnCreated() override;
  void OnStart() override;

  static void Describe(engine::Schema<BuyController>& pad);

 protected:
  bool RaisesOnActivateItself() const override { return true; }

 private:
  void ReportSpend();
  bool PlayerStandsStill();
  void DestroyCollider();

  BuyControllerData* _data = nullptr;
  IRoomProgress* _roomProgressFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  IDailyTaskProgress* _dailyTaskFeature = nullptr;
  engine::Assets* _assets = nullptr;
};

}  // namespace game
