/*
 * Builds a small world for buy pad tests: save store, star level, player, money, pads and their
 * manager. One Reports object stands behind three progress interfaces, so the order of calls
 * across them can be checked in a single list. A test makes its pads first, groups them with
 * Stage, and then hands the stages to Manager. Time passes only through Steps, which Buy also
 * uses. The storage comes from outside by reference and must outlive the Shelter.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/economy/buy_pads/BuyControllerData.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/buy_pads/IRoomProgress.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/kit/movement/Player.h"
#include "platform/device/MemoryStorage.h"

namespace buy_pads_test {

/// Everything a pad and the sequence report, in one list of lines.
class Reports : public game::IRoomProgress, public game::IDailyTaskProgress, public game::IDelayedUnlocks {
 public:
  std::vector<std::string> lines;
  std::vector<int> unlockCounts;

  engine::Signal<std::string> loaded;

  void NotifyBuyControllerLoaded(const std::string& name) override {
    lines.push_back("room " + name);
    loaded.Raise(name);
  }
  bool IsLoaded(const std::string& name) const override {
    // Searches the recorded lines themselves, so a name counts as loaded once it has been
    // reported, and clearing the list would forget it.
    return std::find(lines.begin(), lines.end(), "room " + name) != lines.end();
  }
  engine::Signal<std::string>& OnBuyControllerLoaded() override { return loaded; }
  void TryProgressTask(std::string_view id, int amount) override {
    // Other task ids are dropped, so they cannot disturb tests that compare the whole list.
    if (id == "room_upgrade") lines.push_back("task " + std::string(id) + " " + std::to_string(amount));
  }
  void UnlockTask(std::string_view id) override { lines.push_back("unlock " + std::string(id)); }
  void TryUnlockAt(int index) override { unlockCounts.push_back(index); }
};

/// One run of a shelter with buy pads, on a device whose save files outlive the run.
struct Shelter {
  engine::World world;
  Reports reports;

  explicit Shelter(platform::MemoryStorage& storage) {
    game::RegisterGameTypes(world);
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<game::JsonSaveFeature, game::ISaveFeature>();
    world.services.BindLazy<game::LevelFeature>();
    world.services.Bind<Reports, game::IRoomProgress, game::IDailyTaskProgress, game::IDelayedUnlocks>(
        &reports);
    world.CreateObject("Player").AddComponent<game::Player>();
    money = &world.CreateObject("CurrencyManagers").AddComponent<game::MoneyManager>();
  }

  game::MoneyManager* money = nullptr;
  /// The star points the purchases flew in.
  int Stars() { return world.services.Get<game::LevelFeature>()->TotalXp; }
  uint64_t Money() const { return money->Money(); }
  void SetMoney(uint64_t value) { money->SetCount(value); }

  /// A pad that starts inactive, saved under its name.
  game::BuyController& Pad(const std::string& name, uint32_t price, int showNext = 1) {
    engine::Object& object = world.CreateObject(name);
    // Switched off before the components are added, so the pad stays hidden until a test or the
    // manager activates it.
    object.SetActive(false);
    auto& pad = object.AddComponent<game::BuyController>([&](game::BuyController& made) {
      made.MaxCapacity = price;
      made.ShowNextAmount = showNext;
    });
    // The name is also the save key: a pad of the same name in a later Shelter on the same storage
    // finds this one's state, and two pads in one run need different names.
    object.AddComponent<game::BuyControllerData>([&](game::BuyControllerData& data) { data.Key = name; });
    return pad;
  }

  game::BuyingManager& Manager(std::vector<game::MandatoryPurchase> stages, std::vector<int> prices = {},
                               bool activateAtStart = true) {
    return world.CreateObject("Buying Manager")
        .AddComponent<game::BuyingManager>([&](game::BuyingManager& made) {
          made.Purchases = std::move(stages);
          made.ActivateAtStart = activateAtStart;
          made.buyControllerConfig = std::make_shared<game::BuyControllerConfig>();
          // Without prices the config stays unset and the pads keep the prices they were made
          // with.
          if (!prices.empty()) {
            made.PricesConfig = std::make_shared<game::BuyingManagerConfig>();
            made.PricesConfig->Prices = std::move(prices);
          }
        });
  }

  /// Fills the pad without payment and lets its firing wait pass.
  void Buy(game::BuyController& pad) {
    pad.ForceGetMoney(pad.residue());
    Steps(0.1);
  }

  void Steps(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 / 0.02 + 0.5 = 5.5 gives 5. Plain truncation
    // could lose a frame when the quotient falls just below 5.
    int frames = static_cast<int>(seconds / 0.02 + 0.5);
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
};

inline game::MandatoryPurchase Stage(game::BuyController& mandatory,
                                     std::vector<game::BuyController*> optional = {}) {
  game::MandatoryPurchase stage;
  stage.Mandatory = &mandatory;
  // The order given here matters, since the manager hands out its prices in this order after the
  // mandatory pad.
  for (auto* pad : optional) stage.Optional.emplace_back(pad);
  return stage;
}

}  // namespace buy_pads_test
