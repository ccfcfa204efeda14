#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

class CancelableTimeActivator;
class ISaveFeature;
class ProgressActivator;
class RewardsValueFeature;

/// One colour of box in a truck order: what a box of it is worth and whether it takes part.
struct NumberGroup {
  std::string Name;
  int Cost = 1;
  bool IsUnlocked = true;
  /// The group's box count in a new order.
  engine::EventList<int> OnNumberChanged;
  /// The group takes no boxes in the new order.
  engine::EventList<> OnZeroNumber;

  static void Describe(engine::Schema<NumberGroup>& group);
};

/// The truck orders' numbers: box prices by colour, the tutorial truck, the waits between trucks
/// and the share of the money bag that an order is worth.
class RecycleOrderConfig : public BaseControllerConfig {
 public:
  std::vector<int> trashTypePrices;
  int BoxesInTutorial = 5;
  float MinimumTruckArrivalTime = 20;
  float ArrivalTimeBetweenOrders = 600;
  float ArrivalTimeIncrement = 600;
  float MoneyBagCoefficient = 1.6f;

  static void Describe(engine::Schema<RecycleOrderConfig>& config);
};

/// The recycle room's truck orders. An order is worth a money target taken from the money bag;
/// the target becomes a number of boxes split over the unlocked colours, and the truck's
/// progress counts the money of the boxes delivered. A per-box compensation makes the full
/// order add up to the target exactly. Each completed order is counted and timed in the
/// shelter's save file, and the next truck waits longer the more orders were completed.
class NumberGroupSetupProvider : public BaseController<RecycleOrderConfig> {
 public:
  static constexpr const char* kUnlockedKey = "Recycle_Order_IsUnlocked";
  static constexpr const char* kCompletedKey = "Recycle_Order_NumberOfCompleted";
  static constexpr const char* kCompletedTimeKey = "Recycle_Order_LastCompletedTime";

  std::vector<NumberGroup> numberGroups;
  bool isLocked = true;
  engine::Handle<CancelableTimeActivator> orderArrivalTimer;
  engine::EventList<> OnLoadWithTime;
  engine::EventList<int> OnSetupWithMoney;
  engine::EventList<int> AfterSetup;
  engine::EventList<int> AfterSetupWithActualMoney;
  engine::EventList<float> AfterSetupWithActualMoneyInFloat;
  engine::EventList<> OnOrderCompleted;
  bool isDefaultAmount = false;
  int defaultCompletedNumber = -1;
  int totalBoxesAmount = 0;
  int OrderAmount = 750;
  engine::Handle<ProgressActivator> progressActivator;
  bool isSetedUpFromConfig = false;
  int _totalDifferenceToCompensate = 0;
  int _compensationStep = 0;
  int _compensationCallsRemaining = 0;
  ISaveFeature* _saveFeature = nullptr;
  RewardsValueFeature* _rewardsValueFeature = nullptr;

  /// The tutorial order's money: the first colour's price times the tutorial boxes.
  int defaultAmount() const;
  float moneyBagRewardMultiplier() const { return config ? config->MoneyBagCoefficient : 0.0f; }
  float InitialTimeInSeconds() const { return config ? config->ArrivalTimeBetweenOrders : 0.0f; }
  float IncreasingTimePerCompleted() const { return config ? config->ArrivalTimeIncrement : 0.0f; }
  float minTimeOnStart() const { return config ? config->MinimumTruckArrivalTime : 0.0f; }
  int BoxesAmount() const { return totalBoxesAmount; }

  /// Sets up a new order: money target, boxes, split, compensation.
  void Setup();
  void SetupNumberGroupsByRandom() { Setup(); }
  /// At load: times the next truck from the last completion.
  void OnLoadSetup();
  void CallOnCompleted();
  void AddToActivatorFromTrashType(int trashType);
  void Unlock();
  void UpdateUnlocked();
  void SetIsTutorial();
  void SetNotTutorial();
  void LockByIndex(int index);
  void UnlockByIndex(int index);
  void SetOrderAmount(int amount);
  void AddToOrderAmount(int amount);
  /// Copies the group costs from the configuration, once.
  void ConfigSetup();
  int GetNumberOfUnlockedGroups() const;
  float GetRemainingTimeInSeconds();
  float GetCalculatedTime();
  void SaveCurrentTimeAsComplete();
  void MakeZeroTimeRemaining();
  void AddToCompleted();
  int GetCompletedNumber();

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override { DropCompensation(); }

  static void Describe(engine::Schema<NumberGroupSetupProvider>& provider);

 private:
  /// The money target of a new order, rounded to hundreds.
  int MoneyTarget() const;
  void SetupCompensation(int target, int orderValue, int boxes);
  void Compensate();
  void DropCompensation();

  engine::Connection compensation_;
  engine::Handle<ProgressActivator> compensated_;
};

/// Gives the tutorial truck's progress pad the tutorial number of boxes as its maximum.
class RecyclerTutorialBoxCountController : public BaseController<RecycleOrderConfig> {
 public:
  void OnStart() override;
  static void Describe(engine::Schema<RecyclerTutorialBoxCountController>& controller);
};

}  // namespace game
