/*
 * Prices, fills and times the recycling truck's orders. Setup turns a money target into a box
 * count, splits it over the unlocked groups and announces each group's share; the pad then
 * receives a price per delivered box, and Compensate spreads the difference between target and box
 * value over those deliveries. CallOnCompleted counts the order, saves the moment and starts the
 * wait for the next truck, which OnLoadSetup resumes. The lock, the count and the moment live in
 * the shelter save file. ConfigSetup has to run before Setup, or the groups keep their authored
 * costs.
 */
#include "game/shelter/recycler/NumberGroupSetupProvider.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/timers/DateText.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/shelter/recycler/DorvosRandomGenerator.h"

namespace game {

namespace {

constexpr SaveFileVariant kShelterFile = SaveFileVariant::FlopHouseSpecific;
/// A remaining wait this short counts as none.
constexpr float kNegligibleWait = 10;

// Saved and compared moments both come from here, so they share one clock; a world without a clock
// falls back to the system's.
engine::Ticks LocalNow(const engine::World& world) {
  return world.clock ? world.clock->LocalNow() : engine::SystemClock().LocalNow();
}

}  // namespace

void NumberGroup::Describe(engine::Schema<NumberGroup>& group) {
  group.Field("Name", &NumberGroup::Name)
      .Field("Cost", &NumberGroup::Cost)
      .Field("IsUnlocked", &NumberGroup::IsUnlocked)
      .Field("OnNumberChanged", &NumberGroup::OnNumberChanged)
      .Field("OnZeroNumber", &NumberGroup::OnZeroNumber);
}

void RecycleOrderConfig::Describe(engine::Schema<RecycleOrderConfig>& config) {
  config.Base<BaseControllerConfig>()
      .Field("trashTypePrices", &RecycleOrderConfig::trashTypePrices)
      .Field("BoxesInTutorial", &RecycleOrderConfig::BoxesInTutorial)
      .Field("MinimumTruckArrivalTime", &RecycleOrderConfig::MinimumTruckArrivalTime)
      .Field("ArrivalTimeBetweenOrders", &RecycleOrderConfig::ArrivalTimeBetweenOrders)
      .Field("ArrivalTimeIncrement", &RecycleOrderConfig::ArrivalTimeIncrement)
      .Field("MoneyBagCoefficient", &RecycleOrderConfig::MoneyBagCoefficient);
}

// The tutorial order's worth: the first colour's price times the tutorial box count, so 50 and 4
// give 200. Without a config or prices it is 0.
int NumberGroupSetupProvider::defaultAmount() const {
  if (!config || config->trashTypePrices.empty()) return 0;
  return config->trashTypePrices.front() * config->BoxesInTutorial;
}

void NumberGroupSetupProvider::OnCreated() { OrderAmount = defaultAmount(); }

void NumberGroupSetupProvider::OnStart() {
  ConfigSetup();
  progressActivator = object().GetComponent<ProgressActivator>();
}

void NumberGroupSetupProvider::ConfigSetup() {
  // Costs are copied once, so later calls keep them. Without a config the flag stays false and a
  // later call can still copy.
  if (isSetedUpFromConfig || !config) return;
  // Prices and groups pair up by index; a group past the end of the price list keeps its authored
  // cost.
  for (size_t i = 0; i < config->trashTypePrices.size() && i < numberGroups.size(); ++i)
    numberGroups[i].Cost = config->trashTypePrices[i];
  isSetedUpFromConfig = true;
}

// --- Orders ----------------------------------------------------------------------------------

int NumberGroupSetupProvider::MoneyTarget() const {
  int money = defaultAmount();
  if (!isDefaultAmount) {
    // The minimum bag stands in without a rewards service and is also the floor for a smaller bag.
    const int bag = _rewardsValueFeature != nullptr ? _rewardsValueFeature->MoneyBagValue()
                                                    : RewardsValueFeature::MinMoneyBag;
    money = static_cast<int>(moneyBagRewardMultiplier() *
                             static_cast<float>(std::max(bag, RewardsValueFeature::MinMoneyBag)));
  }
  return NumbersExtended::RoundToNearest(money, 100);
}

void NumberGroupSetupProvider::Setup() {
  if (isLocked) return;
  const int target = MoneyTarget();
  // Sent before the checks below, so listeners get the target even when no boxes can be shared
  // out.
  OnSetupWithMoney.Invoke(target);
  engine::Log::Info("CalculatedReward in RecyclerOrder: {}. MoneyBagValue: {} Multiplier: {}", target,
                    _rewardsValueFeature != nullptr ? _rewardsValueFeature->MoneyBagValue() : 0,
                    moneyBagRewardMultiplier());

  const int unlocked = GetNumberOfUnlockedGroups();
  if (unlocked == 0) {
    engine::Log::Error("{}: every box colour is locked, so the truck order has no boxes", object().name);
    return;
  }
  double costs = 0;
  for (const NumberGroup& group : numberGroups)
    if (group.IsUnlocked) costs += group.Cost;
  // With open costs of 10, 20 and 30 the mean is 20, so a target of 500 gives 25 boxes. The return
  // above keeps unlocked from being 0 here.
  const double mean = costs / unlocked;
  const int boxes = mean > 0 ? static_cast<int>(target / mean) : 0;
  engine::Log::Info("Needed amount:{} Total unlocked groups: {} avgCost:{}, groupNumber: {}", target,
                    unlocked, mean, boxes);

  auto numbers = DorvosRandomGenerator::GenerateRandomNumbersWithPercentages(boxes, unlocked, world().random);
  // No numbers come back for 0 boxes, such as a target below the mean cost. The last order's
  // totals and compensation then stay as they are.
  if (!numbers) return;
  if (numbers->size() < static_cast<size_t>(unlocked)) {
    engine::Log::Error("Not enough generated numbers for unlocked groups.");
    return;
  }

  totalBoxesAmount = 0;
  int orderValue = 0;
  // Counts only unlocked groups, since numbers holds no entry for locked ones: with the second of
  // three groups locked, the third takes numbers[1].
  size_t next = 0;
  for (NumberGroup& group : numberGroups) {
    if (!group.IsUnlocked) {
      // Each group hears one of its two events per order, so its listeners can drop the last
      // order's count.
      group.OnZeroNumber.Invoke();
      engine::Log::Info("Group: {}, Locked with 0", group.Name);
      continue;
    }
    const int count = (*numbers)[next++];
    totalBoxesAmount += count;
    if (count > 0) {
      group.OnNumberChanged.Invoke(count);
      // Shares of 9, 8 and 8 at 10, 20 and 30 are worth 490, which leaves 10 of a 500 target to
      // compensate.
      orderValue += count * group.Cost;
      engine::Log::Info("Group: {}, Generated Number: {}, Group Cost: {}", group.Name, count,
                        count * group.Cost);
    } else {
      group.OnZeroNumber.Invoke();
      engine::Log::Info("Group: {}, Locked with 0", group.Name);
    }
  }

  SetupCompensation(target, orderValue, totalBoxesAmount);
  AfterSetup.Invoke(static_cast<int>(numberGroups.size()) - unlocked);
  AfterSetupWithActualMoney.Invoke(target);
  AfterSetupWithActualMoneyInFloat.Invoke(static_cast<float>(target));
  engine::Log::Info(" Total groups: {}, Total Cost: {}", numberGroups.size(), orderValue);
}

// Pays one delivered box into the pad at the config's price, not the group's Cost. Compensate
// listens to the same pad and corrects the payment.
void NumberGroupSetupProvider::AddToActivatorFromTrashType(int trashType) {
  ProgressActivator* pad = progressActivator.Get();
  if (pad == nullptr || !config) return;
  if (trashType < 0 || static_cast<size_t>(trashType) >= config->trashTypePrices.size()) {
    engine::Log::Error("{}: no box price for colour {}", object().name, trashType);
    return;
  }
  pad->Add(config->trashTypePrices[static_cast<size_t>(trashType)]);
}

// --- Compensation ----------------------------------------------------------------------------

void NumberGroupSetupProvider::SetupCompensation(int target, int orderValue, int boxes) {
  // A new order replaces what is left of the last one: two subscriptions would compensate
  // twice per delivery and use the difference up early.
  DropCompensation();
  // Negative when the boxes are worth more than the target; the amounts passed to the pad are then
  // negative too.
  _totalDifferenceToCompensate = target - orderValue;
  // Whole division drops the rest: 60 over 25 boxes gives a step of 2, and the last delivery makes
  // up what is missing.
  _compensationStep = boxes != 0 ? _totalDifferenceToCompensate / boxes : 0;
  _compensationCallsRemaining = boxes;
  if (ProgressActivator* pad = progressActivator.Get(); pad != nullptr && boxes > 0) {
    // The subscribed pad is remembered apart from progressActivator, so DropCompensation removes
    // the listener from the pad that holds it.
    compensated_ = pad;
    compensation_ = pad->onAdd.Add([this] { Compensate(); });
  }
}

void NumberGroupSetupProvider::Compensate() {
  ProgressActivator* pad = compensated_.Get();
  // Unsubscribed before its own Add below, which would otherwise call back into this method.
  DropCompensation();
  if (pad == nullptr || _compensationCallsRemaining <= 0) return;
  // The last call pays all that is left, so the sum is exact: 60 over 25 boxes pays 2 for 24 boxes
  // and then 12.
  const int amount = _compensationCallsRemaining == 1 ? _totalDifferenceToCompensate : _compensationStep;
  --_compensationCallsRemaining;
  _totalDifferenceToCompensate -= amount;
  pad->Add(amount);
  if (_compensationCallsRemaining > 0) {
    compensated_ = pad;
    compensation_ = pad->onAdd.Add([this] { Compensate(); });
  }
}

void NumberGroupSetupProvider::DropCompensation() {
  if (ProgressActivator* pad = compensated_.Get()) pad->onAdd.Remove(compensation_);
  compensated_ = {};
  compensation_ = {};
}

// --- Trucks and their waits -------------------------------------------------------------------

void NumberGroupSetupProvider::OnLoadSetup() {
  // Read first, because the lock in the save decides whether a timer starts at all.
  UpdateUnlocked();
  if (isLocked) {
    engine::Log::Info("[OnLoadSetup] Skipped - Setup is locked.");
    return;
  }
  OnLoadWithTime.Invoke();
  // A wait that ran out while the game was closed, or none at all, still lasts at least
  // minTimeOnStart.
  const float seconds = std::max(minTimeOnStart(), GetRemainingTimeInSeconds());
  if (CancelableTimeActivator* timer = orderArrivalTimer.Get()) timer->ActivateWithCoroutine(seconds);
  engine::Log::Info("[OnLoadSetup] Timer activated with {} seconds.", seconds);
}

void NumberGroupSetupProvider::CallOnCompleted() {
  // The count goes up before GetCalculatedTime reads it, so the new wait already includes this
  // order.
  AddToCompleted();
  SaveCurrentTimeAsComplete();
  OnOrderCompleted.Invoke();
  const float seconds = GetCalculatedTime();
  if (CancelableTimeActivator* timer = orderArrivalTimer.Get()) timer->ActivateWithCoroutine(seconds);
  engine::Log::Info("[CallOnCompleted] Activated orderArrivalTimer with {} seconds.", seconds);
}

// Each completed order lengthens the wait: 60 seconds at first and 30 more per order make 120
// after two.
float NumberGroupSetupProvider::GetCalculatedTime() {
  return InitialTimeInSeconds() + IncreasingTimePerCompleted() * static_cast<float>(GetCompletedNumber());
}

float NumberGroupSetupProvider::GetRemainingTimeInSeconds() {
  std::optional<std::string> stored =
      _saveFeature != nullptr ? _saveFeature->LoadText(kCompletedTimeKey, kShelterFile) : std::nullopt;
  std::optional<engine::Ticks> completed = stored ? DateText::ParseMonthFirstDateTime(*stored) : std::nullopt;
  if (!completed) {
    // An unreadable moment counts as none, so a damaged save still gets its trucks.
    if (stored)
      engine::Log::Warning("{}: the last truck's time \"{}\" is unreadable", object().name, *stored);
    engine::Log::Info("[GetRemainingTimeInSeconds] No saved completion time found, returning 0.");
    return 0;
  }
  // Recomputed from the saved count; only the starting moment is stored.
  const float wait = GetCalculatedTime();
  const auto passed =
      static_cast<float>(static_cast<double>(LocalNow(world()) - *completed) / engine::kTicksPerSecond);
  const float result = wait - passed;
  engine::Log::Info("[GetRemainingTimeInSeconds] RemainingTime: {}, TimePassed: {}, Result: {}", wait, passed,
                    result);
  // Of a 300 second wait, 120 passed leave 180; 295 passed leave 5, which counts as none.
  return result > kNegligibleWait ? result : 0;
}

void NumberGroupSetupProvider::SaveCurrentTimeAsComplete() {
  // The text has to stay in the form ParseMonthFirstDateTime reads, or the wait is lost on the
  // next load.
  const std::string now = DateText::MonthFirstDateTime(LocalNow(world()));
  if (_saveFeature != nullptr) _saveFeature->Save(now, kCompletedTimeKey, kShelterFile);
  engine::Log::Info("[SaveCurrentTimeAsComplete] Saved current time: {}", now);
}

// Without the saved moment GetRemainingTimeInSeconds returns 0, so the next OnLoadSetup waits only
// minTimeOnStart. A timer already running and the completed count are untouched.
void NumberGroupSetupProvider::MakeZeroTimeRemaining() {
  engine::Log::Info("[MakeZeroTimeRemaining] Clearing the wait for the next truck.");
  if (_saveFeature != nullptr) _saveFeature->DeleteKey(kCompletedTimeKey, kShelterFile);
  engine::Log::Info("[MakeZeroTimeRemaining] The last truck's completion time is deleted.");
}

void NumberGroupSetupProvider::AddToCompleted() {
  const int completed = GetCompletedNumber() + 1;
  if (_saveFeature != nullptr) _saveFeature->Save(completed, kCompletedKey, kShelterFile);
  engine::Log::Info("[AddToCompleted] Updated completed number: {}", completed);
}

int NumberGroupSetupProvider::GetCompletedNumber() {
  if (_saveFeature == nullptr) return defaultCompletedNumber;
  return _saveFeature->Load<int>(kCompletedKey, defaultCompletedNumber, kShelterFile);
}

// --- Lock, groups, tutorial -------------------------------------------------------------------

void NumberGroupSetupProvider::UpdateUnlocked() {
  const int stored = _saveFeature != nullptr ? _saveFeature->Load<int>(kUnlockedKey, 1, kShelterFile) : 1;
  // Despite the key's name 1 means locked, and a missing entry reads as 1, so a new shelter starts
  // locked until Unlock writes 0.
  isLocked = stored == 1;
  engine::Log::Info("[UpdateUnlock] Unlock status updated: {}", isLocked);
}

// Opens the orders but starts none: Setup and OnLoadSetup have to be called afterwards.
void NumberGroupSetupProvider::Unlock() {
  isLocked = false;
  if (_saveFeature != nullptr) _saveFeature->Save(0, kUnlockedKey, kShelterFile);
  engine::Log::Info("[Unlock] Unlocked successfully.");
}

// Takes effect at the next Setup; the change is not written to the save here.
void NumberGroupSetupProvider::LockByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= numberGroups.size()) {
    engine::Log::Error("Index out of bounds for LockByIndex: {}", index);
    return;
  }
  numberGroups[static_cast<size_t>(index)].IsUnlocked = false;
}

void NumberGroupSetupProvider::UnlockByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= numberGroups.size()) {
    engine::Log::Error("Index out of bounds for UnlockByIndex: {}", index);
    return;
  }
  numberGroups[static_cast<size_t>(index)].IsUnlocked = true;
}

int NumberGroupSetupProvider::GetNumberOfUnlockedGroups() const {
  return static_cast<int>(std::count_if(numberGroups.begin(), numberGroups.end(),
                                        [](const NumberGroup& group) { return group.IsUnlocked; }));
}

// The next MoneyTarget then uses defaultAmount in place of the money bag; an order already set up
// keeps its size.
void NumberGroupSetupProvider::SetIsTutorial() {
  isDefaultAmount = true;
  engine::Log::Info("Tutorial mode for recycle is on");
}

void NumberGroupSetupProvider::SetNotTutorial() {
  isDefaultAmount = false;
  engine::Log::Info("Tutorial mode for recycle is off");
}

void NumberGroupSetupProvider::SetOrderAmount(int amount) {
  if (!isLocked) OrderAmount = amount;
}

void NumberGroupSetupProvider::AddToOrderAmount(int amount) {
  if (!isLocked) OrderAmount += amount;
}

void NumberGroupSetupProvider::Describe(engine::Schema<NumberGroupSetupProvider>& provider) {
  provider.Base<BaseController<RecycleOrderConfig>>()
      .Field("numberGroups", &NumberGroupSetupProvider::numberGroups)
      .Field("isLocked", &NumberGroupSetupProvider::isLocked)
      .Field("orderArrivalTimer", &NumberGroupSetupProvider::orderArrivalTimer)
      .Field("OnLoadWithTime", &NumberGroupSetupProvider::OnLoadWithTime)
      .Field("OnSetupWithMoney", &NumberGroupSetupProvider::OnSetupWithMoney)
      .Field("AfterSetup", &NumberGroupSetupProvider::AfterSetup)
      .Field("AfterSetupWithActualMoney", &NumberGroupSetupProvider::AfterSetupWithActualMoney)
      .Field("AfterSetupWithActualMoneyInFloat", &NumberGroupSetupProvider::AfterSetupWithActualMoneyInFloat)
      .Field("OnOrderCompleted", &NumberGroupSetupProvider::OnOrderCompleted)
      .Field("isDefaultAmount", &NumberGroupSetupProvider::isDefaultAmount)
      .Field("defaultCompletedNumber", &NumberGroupSetupProvider::defaultCompletedNumber)
      .Field("OrderAmount", &NumberGroupSetupProvider::OrderAmount)
      .Field("progressActivator", &NumberGroupSetupProvider::progressActivator)
      .Service(&NumberGroupSetupProvider::_saveFeature)
      .Service(&NumberGroupSetupProvider::_rewardsValueFeature)
      .Operation("Setup", &NumberGroupSetupProvider::Setup)
      .Operation("SetupNumberGroupsByRandom", &NumberGroupSetupProvider::SetupNumberGroupsByRandom)
      .Operation("OnLoadSetup", &NumberGroupSetupProvider::OnLoadSetup)
      .Operation("CallOnCompleted", &NumberGroupSetupProvider::CallOnCompleted)
      .Operation("AddToActivatorFromTrashType", &NumberGroupSetupProvider::AddToActivatorFromTrashType)
      .Operation("Unlock", &NumberGroupSetupProvider::Unlock)
      .Operation("UpdateUnlocked", &NumberGroupSetupProvider::UpdateUnlocked)
      .Operation("SetIsTutorial", &NumberGroupSetupProvider::SetIsTutorial)
      .Operation("SetNotTutorial", &NumberGroupSetupProvider::SetNotTutorial)
      .Operation("LockByIndex", &NumberGroupSetupProvider::LockByIndex)
      .Operation("UnlockByIndex", &NumberGroupSetupProvider::UnlockByIndex)
      .Operation("SetOrderAmount", &NumberGroupSetupProvider::SetOrderAmount)
      .Operation("AddToOrderAmount", &NumberGroupSetupProvider::AddToOrderAmount)
      .Operation("ConfigSetup", &NumberGroupSetupProvider::ConfigSetup)
      .Operation("SaveCurrentTimeAsComplete", &NumberGroupSetupProvider::SaveCurrentTimeAsComplete)
      .Operation("MakeZeroTimeRemaining", &NumberGroupSetupProvider::MakeZeroTimeRemaining)
      .Operation("AddToCompleted", &NumberGroupSetupProvider::AddToCompleted);
}

void RecyclerTutorialBoxCountController::OnStart() {
  if (!config) return;
  // The pad's capacity is the same BoxesInTutorial that defaultAmount multiplies by the price, so
  // both change together in the config.
  if (auto* pad = object().GetComponent<ProgressActivator>()) pad->SetMaxCapacity(config->BoxesInTutorial);
}

void RecyclerTutorialBoxCountController::Describe(
    engine::Schema<RecyclerTutorialBoxCountController>& controller) {
  controller.Base<BaseController<RecycleOrderConfig>>();
}

}  // namespace game
