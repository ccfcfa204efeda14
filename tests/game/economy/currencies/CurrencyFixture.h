/*
 * Gives the currency tests a small world without the shipped content: in-memory storage, a real
 * save feature and boost feature, and fakes for daily tasks and progression. The constructor
 * registers the types, binds the services, loads the first shelter and then adds the three
 * managers, so that whatever a manager looks up is already in place. Tests change balances through
 * the manager pointers and read the effects from the fakes' public fields or from Store().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "game/economy/currencies/CurrenciesTypes.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/IDailyTaskProgress.h"
#include "game/economy/currencies/IPlayerProgression.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/currency_bar/CurrencyBarTypes.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/framework/save/SaveTypes.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"

namespace game::testing_currencies {

/// Daily tasks that remember each progress report.
class FakeDailyTasks : public IDailyTaskProgress {
 public:
  // Copies the id into a string of its own, because the caller's view may not outlive the call.
  void TryProgressTask(std::string_view taskId, int progressAmount) override {
    progress.emplace_back(std::string(taskId), progressAmount);
  }
  void UnlockTask(std::string_view taskId) override { unlocked.emplace_back(taskId); }
  std::vector<std::pair<std::string, int>> progress;
  std::vector<std::string> unlocked;
};

/// Player progression that counts its checks and unlocks on demand.
class FakeProgression : public IPlayerProgression {
 public:
  void CheckCanBuy() override { ++checks; }
  bool IsUnlocked() const override { return unlocked; }
  engine::Signal<>& OnUnlockedSignal() override { return onUnlocked; }
  // Sets the flag before raising the signal, so a listener that asks IsUnlocked() already gets
  // true.
  void Unlock() {
    unlocked = true;
    onUnlocked.Raise();
  }
  int checks = 0;
  bool unlocked = false;
  engine::Signal<> onUnlocked;
};

/// A world with the currency types, the save store, fake daily tasks and progression, and the
/// three managers on one object, as the start-up makes them.
class CurrencyFixture : public testing::Test {
 protected:
  CurrencyFixture() {
    RegisterSaveTypes(world.types);
    RegisterCurrenciesTypes(world.types);
    RegisterCurrencyBarTypes(world.types);
    world.buildList = {"LoadApp", "FlopHouse1", "FlopHouse2"};
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.Bind<engine::IPreferences>(&preferences);
    world.services.BindLazy<JsonSaveFeature, ISaveFeature>();
    world.services.Bind<IDailyTaskProgress>(&dailyTasks);
    world.services.Bind<IPlayerProgression>(&progression);
    // The world's services own this feature, unlike the fakes and storage above, which are bound
    // by address and belong to the fixture.
    boosts = &world.services.Own<PlayerBoostFeature>(std::make_unique<PlayerBoostFeature>());
    world.LoadScene("FlopHouse1");
    engine::Object& managers = world.CreateObject("CurrencyManagers");
    money = &managers.AddComponent<MoneyManager>();
    gems = &managers.AddComponent<CurrencyManager>();
    tokens = &managers.AddComponent<TokenManager>();
  }

  // Sixty frames make one second of game time.
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  }
  ISaveFeature& Store() { return *world.services.Get<ISaveFeature>(); }

  engine::World world;
  platform::MemoryStorage storage;
  // Built from storage, so storage must stay declared above it.
  platform::FilePreferences preferences{storage};
  FakeDailyTasks dailyTasks;
  FakeProgression progression;
  PlayerBoostFeature* boosts = nullptr;
  // The managers belong to their object in the world; these pointers do not own them.
  MoneyManager* money = nullptr;
  CurrencyManager* gems = nullptr;
  TokenManager* tokens = nullptr;
};

}  // namespace game::testing_currencies
