#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/shelter/recycler/NumberGroupSetupProvider.h"
#include "game/shelter/workers/UniversalDeliveryActor.h"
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

TEST_F(RecycleRoom, AHiredLoaderCarriesTheBoxesToTheTruckWhileThePlayerOnlyFeedsTheRecycler) {
  Open();
  // The loader's pad comes late in the shelter's purchases: here it is put on show at once.
  for (game::BuyController* pad : world->FindAll<game::BuyController>(true))
    if (pad->object().name == "Truck Loader Pad") pad->object().SetActive(true);
  game::MoneyManager::BaseInstance(*world)->Add(1000, game::MoneySourceType::Other);
  ASSERT_TRUE(StandOn("Truck Loader Pad", 20));
  engine::Object& loader = Find("Truck Loader");
  game::Carry& load = *loader.GetComponent<game::Carry>();

  // Watch the loader: it must fill up at the recycler's box zone and empty itself at the
  // truck's loading zone, by walking between them.
  const engine::Vec3 boxZone = Find("Recycle Room/Recycler/Box Zone").transform().position();
  const engine::Vec3 loadZone = Find("Recycle Room/Truck/Load Zone").transform().position();
  // Standing in a zone: the loader's body (0.35 m round) overlaps its floor (`size` metres).
  auto in = [&](engine::Vec3 place, float width, float depth) {
    engine::Vec3 at = loader.transform().position();
    return std::abs(at.x - place.x) < width / 2 + 0.35f && std::abs(at.z - place.z) < depth / 2 + 0.35f;
  };
  int filledAtTheBoxes = 0;
  int emptiedAtTheTruck = 0;
  struct Watch {
    game::Carry& carry;
    engine::Connection got, gave;
    ~Watch() {
      carry.OnGet.Remove(got);
      carry.OnRemove.Remove(gave);
    }
  } watch{load, load.OnGet.Add([&] { filledAtTheBoxes += in(boxZone, 2, 2) ? 1 : 0; }),
          load.OnRemove.Add([&] { emptiedAtTheTruck += in(loadZone, 2.2f, 1.8f) ? 1 : 0; })};

  Step(12);
  FeedTheRecycler();
  FeedTheRecycler();
  ASSERT_TRUE(WalkTo({-6, 0, 5}));
  ASSERT_TRUE(StepUntil([&] { return truck().capacity() >= 80; }, 60)) << "two boxes of 40 reach the truck";
  EXPECT_GE(filledAtTheBoxes, 2) << "the loader took the boxes at the recycler";
  EXPECT_GE(emptiedAtTheTruck, 2) << "and handed them over at the truck";

  // With nothing left to carry it goes back to rest where it was hired.
  ASSERT_TRUE(StepUntil([&] { return boxes().Count() == 0 && load.isEmpty(); }, 30));
  const engine::Vec3 rest = loader.GetComponent<game::UniversalDeliveryActor>()->DockPoint->position();
  EXPECT_TRUE(StepUntil([&] { return in(rest, 0.6f, 0.6f); }, 20)) << "the loader rests at its dock";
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
