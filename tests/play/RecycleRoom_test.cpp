#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/shelter/recycler/NumberGroupSetupProvider.h"
#include "play/Steering.h"

namespace {

/// The second shelter's recycle room, played with the stick: rubbish from the bin goes into
/// the recycler, its boxes onto the truck, and the loaded truck pays its order.
class RecycleRoom : public play::Steering {
 protected:
  void Open() {
    BootShipped("FlopHouse2");
    // The room and its truck's money stack stand hidden until their pad is bought.
    world->FindFirst<game::NumberGroupSetupProvider>(true)->transform().parent()->object().SetActive(true);
    for (game::MoneyStack* stack : world->FindAll<game::MoneyStack>(true))
      if (stack->object().name == "Recycle Room Money") stack->object().SetActive(true);
    StepFrames(2);
  }
  game::Carry& carry() { return *Find("Player").GetComponent<game::Carry>(); }
  game::SpawnAndStack& boxes() {
    return *Find("Recycle Room/Recycler/Output").GetComponent<game::SpawnAndStack>();
  }
  game::ProgressActivator& truck() {
    return *Find("Recycle Room/Truck").GetComponent<game::ProgressActivator>();
  }

  /// Fetches a carry of rubbish and drops it into the recycler.
  void FeedTheRecycler() {
    ASSERT_TRUE(WalkTo({-6.5f, 0, 8.1f}));
    Step(1);
    ASSERT_TRUE(WalkTo({-4, 0, 8}));
    Step(1.5);
  }
};

TEST_F(RecycleRoom, RubbishBecomesBoxesAndALoadedTruckPaysItsOrderInFull) {
  Open();
  Step(12);
  FeedTheRecycler();
  EXPECT_TRUE(carry().isEmpty()) << "the bags went into the recycler's hopper";
  FeedTheRecycler();
  Step(15);
  ASSERT_GE(boxes().Count(), 2) << "every three bags make a box";

  ASSERT_TRUE(Find("Recycle Room/Truck/Body").activeSelf())
      << "the first truck comes 20 s after the room opens";
  EXPECT_EQ(truck().MaxCapacityValue(), 200) << "the starter order: five boxes of 40";

  auto& orders = *Find("Recycle Room/Truck").GetComponent<game::NumberGroupSetupProvider>();
  int loads = 0;
  while (truck().capacity() < 200 && loads++ < 6) {
    ASSERT_TRUE(WalkTo({-0.1f, 0, 8.1f}));
    Step(1.5);
    ASSERT_TRUE(WalkTo({2, 0, 6.9f}));
    Step(1.5);
    if (boxes().Count() == 0 && truck().capacity() < 200) {
      FeedTheRecycler();
      Step(10);
    }
  }
  Step(0.5);
  EXPECT_FALSE(Find("Recycle Room/Truck/Body").activeSelf()) << "the loaded truck leaves";
  EXPECT_EQ(orders.GetCompletedNumber(), 0) << "the first completed order is stored as 0";

  auto& cash = *Find("Recycle Room Money").GetComponent<game::MoneyStack>();
  EXPECT_EQ(cash.MoneyAmount, 200) << "the truck pays exactly its order";
  const uint64_t before = game::MoneyManager::BaseInstance(*world)->Money();
  ASSERT_TRUE(WalkTo({-2, 0, 6.8f}));
  Step(1);
  EXPECT_EQ(game::MoneyManager::BaseInstance(*world)->Money(), before + 200);
}

TEST_F(RecycleRoom, TheBeltIsDrawnRibbedAndItsRibsRunOnTowardsTheBoxes) {
  engine::NullRenderer drawn;
  renderer = &drawn;
  Open();
  auto& belt = *Find("Recycle Room/Recycler/Belt").GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(belt.texture);
  const engine::Image ribs = belt.texture->Build();
  EXPECT_NE(ribs.At(0, 0), ribs.At(0, ribs.height - 1)) << "bands of two shades";
  auto beltDraw = [&]() -> const engine::MeshDraw* {
    for (const engine::MeshDraw& draw : world->GetSystem<engine::RenderSystem>().Build().meshes)
      if (draw.model == belt.transform().localToWorld() && draw.material.texture) return &draw;
    return nullptr;
  };
  const engine::MeshDraw* first = beltDraw();
  ASSERT_NE(first, nullptr) << "the belt is drawn with its texture";
  const engine::Vec2 before = first->material.uvOffset;
  Step(0.5);
  const engine::MeshDraw* later = beltDraw();
  ASSERT_NE(later, nullptr);
  EXPECT_GT(later->material.uvOffset.y, before.y) << "the ribs scroll";
  End();
}

}  // namespace
