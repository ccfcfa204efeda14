/*
 * Checks how banknote tips come into being and how they are gathered. A dropper throws copies of a
 * small template written to temporary content, the room's setup gives that dropper its chance and
 * amount, and the collector works on the list of tips kept per world. The tests read results from
 * that list and from a flight counter fed by each dropped tip.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "game/economy/money_stacks/Droppers.h"
#include "game/economy/money_stacks/MoneyStackable.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/rooms/RoomTipsSetupController.h"
#include "game/shelter/rooms/TipsCollector.h"
#include "game/shelter/zones/ZoneRig.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game {
namespace {

/// A room's banknote dropper and the shelter's tips collector beside the player.
struct TipsRig : test::ZoneRig {
  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;
  ObjectDroper* dropper = nullptr;
  TipsCollector* collector = nullptr;
  int flights = 0;

  // The templates are written before the assets are opened on their folder, and the assets are
  // bound before the dropper needs them to make "Money/Tip". The closing frame lets the new
  // components start before a test uses them.
  TipsRig() {
    content.Write("Tags/Money", {{"type", "Tag"}});
    content.Write(
        "Money/Tip",
        {{"object",
          {{"name", "Tip"},
           {"components",
            {{{"type", "MoneyStackable"}, {"cost", 5}}, {{"type", "Tags"}, {"_tags", {"Tags/Money"}}}}}}}});
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
    Spot("Player", {0, 0, -3}).object().AddComponent<Player>();
    engine::Object& drop = Spot("Dropper", {3, 0, 3}).object();
    dropper = &drop.AddComponent<ObjectDroper>([](ObjectDroper& made) { made.spawnObject = "Money/Tip"; });
    world.services.Inject(dropper);
    collector = &world.CreateObject("Tips").AddComponent<TipsCollector>();
    StepFrames(1);
  }

  // The newest tip is taken from the back of the world's list, so the size check matters: without
  // a fresh entry, back() would hand out an older tip and count its flight twice.
  MoneyStackable& Drop() {
    size_t before = MoneyStackable::MoneyTips(world).size();
    dropper->Activate();
    EXPECT_EQ(MoneyStackable::MoneyTips(world).size(), before + 1);
    MoneyStackable& tip = *MoneyStackable::MoneyTips(world).back().Get();
    tip.CollectStart.AddListener([this] { ++flights; });
    return tip;
  }
};

TEST(RoomTipsSetupControllerTest, TheRoomsDroppersThrowTipsByItsChanceAndWorthItsAmount) {
  TipsRig rig;
  auto tips = std::make_shared<RoomTipsConfig>();
  tips->TipChance = 1;
  tips->TipMoneylAmount = 12;
  auto& setup = rig.world.CreateObject("Room Tips").AddComponent<RoomTipsSetupController>([&](auto& made) {
    made.config = tips;
    made._objectDropers = {rig.dropper};
  });
  rig.StepFrames(1);
  EXPECT_FLOAT_EQ(rig.dropper->Probability, 1);
  // The template's cost is 5, so 12 can only have come from the room's configuration.
  EXPECT_EQ(rig.Drop().cost(), 12);

  support::ExpectLog::Error("Config is null, using default values");
  rig.world.CreateObject("Unset").AddComponent<RoomTipsSetupController>();
  rig.StepFrames(1);
  static_cast<void>(setup);
}

TEST(TipsCollectorTest, CollectingTwiceFliesEachBanknoteOnceAndTheTotalDecidesWhatShows) {
  TipsRig rig;
  MoneyStackable& first = rig.Drop();
  MoneyStackable& second = rig.Drop();
  first.SetCost(250);
  second.SetCost(249);
  engine::Object& shown = rig.world.CreateObject("Tip Hint");
  rig.collector->ChangeActiveByMoneyCheck(&shown);
  // 250 + 249 = 499 leaves the hint on; one more coin makes 500 and turns it off.
  EXPECT_TRUE(shown.activeSelf()) << "499 is below the minimum";
  second.SetCost(250);
  rig.collector->ChangeActiveByMoneyCheck(&shown);
  EXPECT_FALSE(shown.activeSelf());
  int told = 0;
  rig.collector->OnShowTipAmount.AddListener([&](int total) { told = total; });
  rig.collector->ShowTipAmount();
  EXPECT_EQ(told, 500);

  rig.Step(1);  // let the throws land
  rig.collector->CollectTips();
  rig.StepFrames(5);
  rig.collector->CollectTips();  // both are still on their way
  rig.Step(3);
  // Two tips and two collections give 2 flights, not 4, because a tip already flying is not
  // started again.
  EXPECT_EQ(rig.flights, 2);
  EXPECT_TRUE(MoneyStackable::MoneyTips(rig.world).empty());
}

}  // namespace
}  // namespace game
