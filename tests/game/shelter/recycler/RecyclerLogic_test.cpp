/*
 * Runs a recycler from its input stack over its belt to its output stack and checks that it never
 * takes items it can't box. RecyclerRig builds the machine with short, known timings and fills the
 * input; the tests step time and compare the stacks, the pad and the machine's own counts. In
 * these checks spawned counts items taken but not yet paid off by a landed box, while counter
 * counts items waiting at the centre. The rig has already run 0.05 s when a test begins, which the
 * exact timings allow for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../economy/carry/CarryRig.h"
#include "engine/content/Assets.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/actions/Spawner.h"
#include "game/kit/activators/ActivatorTypes.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/shelter/recycler/RecyclerLogic.h"
#include "game/shelter/recycler/RecyclerSetup.h"
#include "support/TempContent.h"

namespace game {
namespace {

/// A recycler with a trash input stack of 12 places and a box output stack of `outputPlaces`,
/// its belt 2 units long, and a progress pad that shows the box being made.
struct RecyclerRig : economy_test::CarryRig {
  // Declared before assets, which read from its folder: members are destroyed in reverse order, so
  // the folder outlives its reader.
  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;
  StackManager* input = nullptr;
  SpawnAndStack* output = nullptr;
  ProgressActivator* pad = nullptr;
  RecyclerLogic* recycler = nullptr;
  std::shared_ptr<RecyclerGeneralConfig> config = std::make_shared<RecyclerGeneralConfig>();

  // Here delay is the time between two takes and jump the flight of an item from the input stack
  // to the belt's centre. Tests vary them to make takes overtake arrivals.
  explicit RecyclerRig(int outputPlaces = 2, float delay = 0.5f, float jump = 0.2f) {
    RegisterActivatorTypes(world.types);
    content.Write("Items/Box",
                  {{"object", {{"name", "Box"}, {"components", {{{"type", "CarryingObject"}}}}}}});
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());

    engine::Object& centre = world.CreateObject("ConveyorCenter");
    centre.transform().SetPosition({0, 1, 0});
    engine::Object& end = world.CreateObject("ConveyorEnd");
    end.transform().SetPosition({2, 1, 0});

    engine::Object& bin = world.CreateObject("Input");
    bin.AddComponent<ConnectController>();
    input = &bin.AddComponent<StackManager>([&](StackManager& made) {
      made.Size = {3, 4, 1};
      made.UseTween = false;
      // A removed item flies to targetPoint for this long before it rides the belt, so an item is
      // away from the input well before it reaches the centre.
      made.RemoveTween.duration = jump;
      made.targetPoint = &centre.transform();
    });
    engine::Object& shelf = world.CreateObject("Output");
    shelf.transform().SetPosition({4, 0, 0});
    shelf.AddComponent<ConnectController>();
    shelf.AddComponent<OneObjectSpawner>([](OneObjectSpawner& made) { made.spawnObject = "Items/Box"; });
    output = &shelf.AddComponent<SpawnAndStack>([&](SpawnAndStack& made) {
      made.Size = {outputPlaces, 1, 1};
      made.UseTween = false;
    });

    engine::Object& machine = world.CreateObject("Recycler");
    pad = &machine.AddComponent<ProgressActivator>();
    // A box takes three items normally and two under the boost, which also halves the delay and
    // the moving time. The different counts let a test tell which one a box was made with.
    config->TrashCountNeededToRecycle = 3;
    config->TrashCountNeededToRecycleWithBoost = 2;
    config->RecyclerConveyorInputDelayTime = delay;
    config->RecyclerConveyorMovingTime = 1;
    config->RecyclerConveyorInputDelayWithBoost = delay / 2;
    config->RecyclerConveyorMovingTimeWithBoost = 0.5f;
    recycler = &machine.AddComponent<RecyclerLogic>([&](RecyclerLogic& made) {
      made.config = config;
      made.ConveyorCenter = &centre.transform();
      made.OutputConveyorEnd = &end.transform();
      made.InputStack = input;
      made.OutputStack = output;
      made.box = "Items/Box";
      made.activator = pad;
      // These three times equal the configured ones, so the machine runs at the same pace whether
      // it still holds them or the config controller has already set them.
      made.DelayBetweenInput = delay;
      made.inputMovingTime = 1;
      made.outputMovingTime = 1;
    });
    machine.AddComponent<RecyclerLogic_SetupByConfigController>([&](auto& made) { made.config = config; });
    // The components get one short step to start while the input is still empty. The 12 items
    // added afterwards fill its 3 by 4 places.
    Step(0.05);
    for (int i = 0; i < 12; ++i) input->AddToStack(&Item({towel}));
  }
};

TEST(RecyclerLogic, TakesOnlyWhatTheOutputCanBoxAndGoesOnWhenABoxIsCollected) {
  RecyclerRig rig;
  // With the default timings the sixth item reaches the centre at 0.5 * 6 + 1.2 = 4.2 s and the
  // second box lands 1 s later, so 20 s leaves the machine idle and shows that it stays so.
  rig.Step(20);
  EXPECT_EQ(rig.input->Count(), 6)
      << "two output places, three items a box: six taken, then the machine waits";
  EXPECT_EQ(rig.output->Count(), 2);
  EXPECT_EQ(rig.recycler->spawned, 0) << "both boxes landed and paid off their items";

  rig.output->RemoveAndDestroy();
  rig.Step(20);
  EXPECT_EQ(rig.input->Count(), 3) << "one box taken away makes room for three more items";
  EXPECT_EQ(rig.output->Count(), 2);
}

TEST(RecyclerLogic, CountsAnItemFromItsTakeEvenWhileGameTimeStandsStill) {
  // A delay far shorter than the items' jump, and game time stopped (an ad, a pause): the
  // jumps never end, and still the machine takes no more than two boxes' worth.
  RecyclerRig rig(2, 0.05f, 0.5f);
  rig.world.time.timeScale = 0;
  // Five seconds with a delay of 0.05 s would be enough for all 12 items. Only counting each item
  // when it is taken, not when it arrives, holds the machine at six.
  rig.Step(5);
  EXPECT_EQ(rig.input->Count(), 6);
  EXPECT_EQ(rig.recycler->spawned, 6);
  rig.world.time.timeScale = 1;
  rig.Step(20);
  EXPECT_EQ(rig.output->Count(), 2) << "no box was lost at a full output stack";
  EXPECT_EQ(rig.input->Count(), 6);
}

TEST(RecyclerLogic, ItemsArrivingWhileABoxRidesWaitForItsLandingToShow) {
  // Takes every 0.5 s; each item jumps 0.2 s and rides 1 s, so item k reaches the centre at
  // 0.5 k + 1.2 s. The first box is made at 2.7 s and lands 0.8 s later.
  RecyclerRig rig(4, 0.5f);
  rig.recycler->outputMovingTime = 0.8f;
  // With the rig's first step this is 3.25 s: the box left at 2.7 s and lands at 3.5 s, and the
  // fourth item arrived at 0.5 * 4 + 1.2 = 3.2 s.
  rig.Step(3.25 - 0.05);
  ASSERT_FALSE(rig.recycler->isSliderReset) << "the first box is on the output belt";
  EXPECT_EQ(rig.recycler->counter, 1) << "the fourth item has arrived";
  EXPECT_EQ(static_cast<int>(rig.pad->capacity()), 3) << "the display still shows the full box";
  // Now at 3.55 s, the box has landed but the fifth item, due at 3.7 s, has not arrived, so the
  // pad must show exactly 1. A longer step would blur the two events.
  rig.Step(0.3);
  EXPECT_TRUE(rig.recycler->isSliderReset);
  EXPECT_EQ(rig.output->Count(), 1);
  EXPECT_EQ(static_cast<int>(rig.pad->capacity()), 1)
      << "the landing shows the item already on its way to the next box";
}

TEST(RecyclerLogic, ABoxPaysOffTheCountItWasMadeWithWhenTheBoostChangesMeanwhile) {
  RecyclerRig rig(4, 0.5f);
  rig.recycler->outputMovingTime = 0.8f;
  rig.Step(3.25 - 0.05);
  ASSERT_FALSE(rig.recycler->isSliderReset) << "a box of three rides";
  // The boost starts while a box made from three items is on its way. If its landing took off the
  // new count of two, spawned would stay one too high for good and the machine would think an item
  // was still coming.
  rig.recycler->ActivateBoost(true);
  EXPECT_EQ(rig.recycler->InputObjectsCount, 2);
  EXPECT_EQ(rig.pad->MaxCapacityValue(), 2);
  rig.Step(30);
  EXPECT_EQ(rig.output->Count(), 4);
  EXPECT_EQ(rig.recycler->spawned, rig.recycler->counter)
      << "once every box has landed, only the items waiting at the centre are in the making";

  // The result of 0.1 is the configured delay of 0.5 over 5; the boosted 0.25 over 5 would be
  // 0.05. Upgrades therefore start from the configured value even while the boost is on.
  rig.recycler->UpgradeDelayBetweenInputOn(5);
  EXPECT_FLOAT_EQ(rig.recycler->DelayBetweenInput, 0.1f);
  rig.recycler->UpgradeInputMovingTimeON(0.25f);
  EXPECT_FLOAT_EQ(rig.recycler->inputMovingTime, 0.25f);
  rig.recycler->ActivateBoost(false);
  EXPECT_FLOAT_EQ(rig.recycler->DelayBetweenInput, 0.5f) << "the boost's end restores the configured timings";
  EXPECT_FLOAT_EQ(rig.recycler->inputMovingTime, 1.0f);
  EXPECT_EQ(rig.recycler->InputObjectsCount, 3);
}

TEST(RecyclerLogic, ALoopWithNoDelayStillLetsFramesPassAndEndsWithTheMachine) {
  RecyclerRig rig(2, 0.0f);
  // That this step returns at all is half the test: a loop with no delay that did not give way to
  // the frame would never end.
  rig.Step(3);
  EXPECT_EQ(rig.input->Count(), 6);
  // The pad sits on the same object, so after this neither rig.pad nor rig.recycler may be used;
  // the checks below read only the stacks.
  rig.world.Destroy(rig.recycler->object());
  rig.Step(0.1);
  // Emptying the output makes room for two boxes, so a loop that was still running would take the
  // six remaining items.
  rig.output->RemoveAll();
  rig.Step(3);
  EXPECT_EQ(rig.input->Count(), 6) << "a destroyed machine takes nothing more";
}

}  // namespace
}  // namespace game
