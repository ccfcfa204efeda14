/*
 * Plays room purchases into the controller and records which come, leave or delete holder it
 * activates. A purchase goes through a fake room record that raises a signal, the controller turns
 * the room's name into an action, and the holder's listener writes its own name into a list.
 * Storage and the room record live outside a run, so a second run on the same storage stands for a
 * later visit. Purchases made through the signal count only after the first world step, when the
 * controller has started listening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/scene/World.h"
#include "game/boot/GameTypes.h"
#include "game/economy/buy_pads/IRoomProgress.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/kit/activators/Interact.h"
#include "game/shelter/spawning/HoboWithNeedsController.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"

namespace spawning_test {
namespace {

// An in-memory room record that stands in for the game's own. It neither filters nor checks names,
// so a test can announce a pad the controller does not know.
class Rooms : public game::IRoomProgress {
 public:
  std::vector<std::string> bought;
  engine::Signal<std::string> loaded;

  void NotifyBuyControllerLoaded(const std::string& name) override {
    // The name is recorded before the signal is raised, so a listener that asks IsLoaded during
    // the call already gets true.
    bought.push_back(name);
    loaded.Raise(name);
  }
  bool IsLoaded(const std::string& name) const override {
    return std::find(bought.begin(), bought.end(), name) != bought.end();
  }
  engine::Signal<std::string>& OnBuyControllerLoaded() override { return loaded; }
};

// All eight names differ, so each pad leads to a single action. Tests that need a clash or an
// empty name change the returned copy before handing it to a run.
std::shared_ptr<game::HoboWithNeedsConfig> Triggers() {
  auto config = std::make_shared<game::HoboWithNeedsConfig>();
  config->KitchenHobo_Appear_Trigger_RoomName = "Kitchen Pad";
  config->KitchenHobo_Leave_Trigger_RoomName = "Dining Pad";
  config->ShowerHobo_Appear_Trigger_RoomName = "Shower Pad";
  config->ShowerHobo_Leave_Trigger_RoomName = "Sink Pad";
  config->WardrobeHobo_Appear_Trigger_RoomName = "Wardrobe Pad";
  config->WardrobeHobo_Leave_Trigger_RoomName = "Mirror Pad";
  config->BarbershopHobo_Appear_Trigger_RoomName = "Barber Pad";
  config->BarberShopHobo_Leave_Trigger_RoomName = "Chair Pad";
  return config;
}

/// One run of a shelter with the controller and a come, leave and delete holder per need,
/// each of which writes its name into `fired`.
struct NeedsRun {
  engine::World world;
  // Held by reference: the record must outlive the run, because the controller subscribes to its
  // signal.
  Rooms& rooms;
  game::HoboWithNeedsController* controller = nullptr;
  std::vector<std::string> fired;

  // The services are bound before the controller is made, and the holders are wired before the
  // first step, so its start finds both. A null `config` is accepted and passed on, which one test
  // relies on.
  NeedsRun(platform::MemoryStorage& storage, Rooms& progress,
           std::shared_ptr<game::HoboWithNeedsConfig> config)
      : rooms(progress) {
    game::RegisterGameTypes(world);
    world.services.Bind<engine::World>(&world);
    world.services.Bind<engine::IStorage>(&storage);
    world.services.BindLazy<game::JsonSaveFeature, game::ISaveFeature>();
    world.services.Bind<Rooms, game::IRoomProgress>(&rooms);
    controller = &world.CreateObject("Hobos With Needs")
                      .AddComponent<game::HoboWithNeedsController>(
                          [&](game::HoboWithNeedsController& made) { made.config = std::move(config); });
    using C = game::HoboWithNeedsController;
    // Maps a readable name to the controller field it fills, through pointers to members, so one
    // loop can wire all twelve holders.
    std::map<std::string, engine::Handle<game::Interact> C::*> holders = {
        {"kitchen come", &C::kitchenComeInteract},       {"kitchen leave", &C::kitchenLeaveInteract},
        {"kitchen delete", &C::kitchenDeleteInteract},   {"shower come", &C::showerComeInteract},
        {"shower leave", &C::showerLeaveInteract},       {"shower delete", &C::showerDeleteInteract},
        {"wardrobe come", &C::wardrobeComeInteract},     {"wardrobe leave", &C::wardrobeLeaveInteract},
        {"wardrobe delete", &C::wardrobeDeleteInteract}, {"barber come", &C::barbershopComeInteract},
        {"barber leave", &C::barbershopLeaveInteract},   {"barber delete", &C::barbershopDeleteInteract},
    };
    for (auto& [name, field] : holders) {
      auto& interact = world.CreateObject(name).AddComponent<game::Interact>();
      // The name is captured by value because the map is gone when the constructor returns.
      // Capturing `this` ties the listener to this run's address, so a run must not be copied or
      // moved.
      interact.Events.AddListener([this, name] { fired.push_back(name); });
      controller->*field = engine::Handle<game::Interact>(&interact);
    }
  }

  void Buy(const std::string& pad) { rooms.NotifyBuyControllerLoaded(pad); }
  // The default is false, so a key that was never written reads the same as a hobo that has not
  // left.
  bool Saved(const std::string& key) {
    return world.services.Get<game::ISaveFeature>()->Load(key, false,
                                                          game::SaveFileVariant::FlopHouseSpecific);
  }
};

using Fired = std::vector<std::string>;

TEST(HoboWithNeedsController, AHoboComesLeavesAndIsRemovedOnLaterVisits) {
  platform::MemoryStorage storage;
  {
    // The inner scope ends the first visit: the run goes before its record, while the storage
    // declared outside keeps what was saved.
    Rooms rooms;
    NeedsRun run(storage, rooms, Triggers());
    run.world.Step(0.02f);
    run.Buy("Kitchen Pad");
    EXPECT_EQ(run.fired, Fired{"kitchen come"});
    // Coming alone saves nothing; the flag appears once the leave action has fired.
    EXPECT_FALSE(run.Saved("HoboWithNeeds_Kitchen_WasActivated"));
    run.Buy("Dining Pad");
    EXPECT_EQ(run.fired, (Fired{"kitchen come", "kitchen leave"}));
    EXPECT_TRUE(run.Saved("HoboWithNeeds_Kitchen_WasActivated"));
  }
  // On the next visit both pads are restored before the controller starts.
  Rooms rooms;
  // Filled directly, without raising the signal, so the controller has to find these pads through
  // IsLoaded when it starts.
  rooms.bought = {"Kitchen Pad", "Dining Pad"};
  NeedsRun run(storage, rooms, Triggers());
  run.world.Step(0.02f);
  // Two entries, one per restored pad: with the flag saved, both the appear pad and the leave pad
  // lead to the delete holder.
  EXPECT_EQ(run.fired, (Fired{"kitchen delete", "kitchen delete"}));
}

TEST(HoboWithNeedsController, ANeedWhoseHoboHasLeftIsRemovedInsteadOfComing) {
  platform::MemoryStorage storage;
  Rooms rooms;
  NeedsRun run(storage, rooms, Triggers());
  // Written before the first step to imitate an earlier visit in which the shower hobo left. The
  // barber's flag stays unset, so the same run shows both outcomes.
  run.world.services.Get<game::ISaveFeature>()->Save(true, "HoboWithNeeds_Shower_WasActivated",
                                                     game::SaveFileVariant::FlopHouseSpecific);
  run.world.Step(0.02f);
  run.Buy("Shower Pad");
  run.Buy("Barber Pad");
  EXPECT_EQ(run.fired, (Fired{"shower delete", "barber come"}));
  run.Buy("Bench Pad");
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning,
                                           "HoboWithNeedsController: No action found for room 'Bench Pad'."));
  EXPECT_EQ(run.fired.size(), 2u);
}

TEST(HoboWithNeedsController, EqualOrEmptyTriggerNamesKeepTheFirstAction) {
  platform::MemoryStorage storage;
  Rooms rooms;
  auto config = Triggers();
  // Now "Kitchen Pad" names both the kitchen's and the shower's arrival. The kitchen's action is
  // kept and the shower's is dropped with a warning.
  config->ShowerHobo_Appear_Trigger_RoomName = "Kitchen Pad";
  config->WardrobeHobo_Appear_Trigger_RoomName = "";
  config->WardrobeHobo_Leave_Trigger_RoomName = "";
  NeedsRun run(storage, rooms, config);
  run.world.Step(0.02f);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Warning, "'Kitchen Pad' is named twice"));
  run.Buy("Kitchen Pad");
  run.Buy("");
  EXPECT_EQ(run.fired, Fired{"kitchen come"});
  // The wardrobe's leave name was blanked above, so "Mirror Pad" no longer belongs to an action
  // and the list stays at one entry.
  run.Buy("Mirror Pad");
  EXPECT_EQ(run.fired, Fired{"kitchen come"}) << "an empty name is no trigger, the others still are";
  run.Buy("Sink Pad");
  EXPECT_EQ(run.fired, (Fired{"kitchen come", "shower leave"}));
}

TEST(HoboWithNeedsController, ItStopsListeningWithItsShelterAndNeedsAConfiguration) {
  platform::MemoryStorage storage;
  Rooms rooms;
  {
    NeedsRun run(storage, rooms, Triggers());
    run.world.Step(0.02f);
    EXPECT_EQ(rooms.loaded.Count(), 1u);
    run.world.Destroy(run.controller->object());
    // Destruction is completed at the end of the frame, so the listener count is read after this
    // flush.
    run.world.FlushEndOfFrame();
    EXPECT_EQ(rooms.loaded.Count(), 0u) << "the room record outlives the scene";
  }
  // The expected error is announced before the run that logs it. Without a configuration the
  // controller does not subscribe, hence the count of 0 below.
  support::ExpectLog::Error("HoboWithNeeds config is missing");
  NeedsRun run(storage, rooms, nullptr);
  run.world.Step(0.02f);
  run.Buy("Kitchen Pad");
  EXPECT_TRUE(run.fired.empty());
  EXPECT_EQ(rooms.loaded.Count(), 0u);
}

}  // namespace
}  // namespace spawning_test
