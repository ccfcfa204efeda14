/*
 * Drives three item-carrying bot workers between a source, a sink and a dock, and checks where
 * they go and which state they report. Transfers are done by hand: a test walks the bot to a
 * place, then moves items through the carry and the fake source or sink, and the worker plans its
 * next trip in response. Many checks follow such a call with no step in between, because the
 * change of plan must happen inside it. The tag carrier tests extend the same world with shelves
 * that accept one kind of item.
 */
#include <gtest/gtest.h>

#include "game/shelter/workers/StageActor.h"
#include "game/shelter/workers/TagCarryWorker.h"
#include "game/shelter/workers/UniversalDeliveryActor.h"
#include "game/shelter/workers/WorkerWorld.h"

namespace game {
namespace {

using test::FakeSink;
using test::FakeSource;

struct ShuttleWorld : test::WorkerWorld {
  ShuttleWorld() { world.types.Add<UniversalDeliveryActor>().Add<StageActor>().Add<TagCarryWorker>(); }

  std::shared_ptr<Tag> soup = MakeTag("Soup");
  FakeSource& source = Place<FakeSource>("Source", {-6, 0, 0});
  FakeSink& sink = Place<FakeSink>("Sink", {6, 0, 0});
  engine::Transform& dock = Point("Dock", {0, 0, 6});

  /// A shuttle from the source to the sink (none without `toSink`), docked at `dock` or not.
  UniversalDeliveryActor& Universal(int capacity, bool docked, bool toSink = true) {
    // The lambda runs inside WorkerBot before FinishConstruction, so the shuttle has its points
    // and logic by the time construction ends. Setting them afterwards would let it finish
    // construction without a route.
    engine::Object& bot = WorkerBot("Shuttle", {0, 0, 2}, capacity, [&](engine::Object& o) {
      o.AddComponent<UniversalDeliveryActor>([&](UniversalDeliveryActor& s) {
        if (docked) s.DockPoint = &dock;
        s.ItemsGetPoint = &source.transform();
        s.ItemsGetLogic = &source;
        if (!toSink) return;
        s.ItemPutPoint = &sink.transform();
        s.ItemPutLogic = &sink;
      });
    });
    return *bot.GetComponent<UniversalDeliveryActor>();
  }

  /// Fills the carry by hand while the shuttle stands at the source, as the source would.
  void FillAtSource(Carry& carry, int items) {
    // Stock goes down before the item is added, so when the Add that fills the carry makes the
    // worker plan again, CanGive already counts that item as gone. With capacity 3, the third Add
    // turns the shuttle from collecting to giving.
    for (int i = 0; i < items; ++i) {
      --source.stock;
      carry.Add(&Item(soup));
    }
  }
  /// Empties the carry into the sink, one item at a time, as the sink would.
  void EmptyAtSink(Carry& carry, int items) {
    // Take comes before Remove, so a sink that runs out of room raises cantGet while the item is
    // still carried. With room for 1 and 2 items in the carry, the signal arrives at a count of 2
    // and the worker ends up waiting with 1.
    for (int i = 0; i < items; ++i) {
      sink.Take();
      world.Destroy(*carry.Remove());
    }
  }
};

TEST(UniversalDeliveryActorTest, ShuttlesBetweenSourceAndSinkAndLeavesASourceWhoseCapacityDrops) {
  ShuttleWorld w;
  w.source.stock = 10;
  w.sink.room = 10;
  auto& shuttle = w.Universal(3, false);
  engine::Object& bot = shuttle.object();
  Carry& carry = *bot.GetComponent<Carry>();
  // No dock was given, so the worker must have made its own, named after the bot and placed where
  // the bot was built.
  ASSERT_NE(shuttle.DockPoint.Get(), nullptr);
  EXPECT_EQ(shuttle.DockPoint->object().name, "Shuttle_DockPoint");
  EXPECT_EQ(shuttle.DockPoint->position(), engine::Vec3(0, 0, 2));

  w.Step(0.1);
  ASSERT_TRUE(shuttle.isBusy() && shuttle.isCollecting);
  ASSERT_TRUE(w.WalkUntilAt(bot, w.source.transform()));
  w.FillAtSource(carry, 3);
  EXPECT_TRUE(shuttle.isGiving);
  ASSERT_TRUE(w.WalkUntilAt(bot, w.sink.transform()));
  w.EmptyAtSink(carry, 3);
  EXPECT_TRUE(shuttle.isCollecting) << "empty again, back for more";
  ASSERT_TRUE(w.WalkUntilAt(bot, w.source.transform()));

  // Two items in, the capacity shrinks to two: that is full, and the shuttle sets out.
  w.FillAtSource(carry, 2);
  EXPECT_TRUE(shuttle.isCollecting);
  carry.SetMaxCapacity(2);
  w.Step(0.1);
  EXPECT_FALSE(shuttle.isCollecting);
  EXPECT_TRUE(shuttle.isGiving);
}

TEST(UniversalDeliveryActorTest, WaitsAtTheDockWhileTheSinkIsFullAndIsWokenOnceWhenItHasRoom) {
  ShuttleWorld w;
  w.source.stock = 10;
  w.sink.room = 1;
  auto& shuttle = w.Universal(2, true);
  engine::Object& bot = shuttle.object();
  Carry& carry = *bot.GetComponent<Carry>();
  ASSERT_TRUE(w.WalkUntilAt(bot, w.source.transform()));
  w.FillAtSource(carry, 2);
  ASSERT_TRUE(w.WalkUntilAt(bot, w.sink.transform()));
  // Counted while the shuttle is still delivering and has no reason to wait, so the wake-up
  // listener shows up as exactly one more.
  size_t listenersBefore = w.sink.canGet.Count();
  w.EmptyAtSink(carry, 1);  // the sink is full now, one item is left
  EXPECT_FALSE(shuttle.isGiving);
  // Every further planning request while it waits leaves one wake-up listener only.
  shuttle.GoToNextPoint();
  shuttle.StopGiving();
  EXPECT_EQ(w.sink.canGet.Count(), listenersBefore + 1);
  ASSERT_TRUE(w.WalkUntilAt(bot, w.dock));
  EXPECT_EQ(carry.count(), 1);

  w.sink.MakeRoom(1);
  EXPECT_TRUE(shuttle.isGiving);
  EXPECT_EQ(w.sink.canGet.Count(), listenersBefore) << "the wake-up is taken off when it sets out";
  ASSERT_TRUE(w.WalkUntilAt(bot, w.sink.transform()));
}

TEST(UniversalDeliveryActorTest, WithoutAPutPointItNeverFillsUp) {
  ShuttleWorld w;
  w.source.stock = 5;
  // The source has stock and the carry is empty, so the missing destination is what keeps the
  // shuttle at its dock.
  auto& shuttle = w.Universal(2, true, false);
  ASSERT_TRUE(w.WalkUntilAt(shuttle.object(), w.dock));
  EXPECT_FALSE(shuttle.isCollecting);
}

TEST(StageActorTest, DeliversOverAndOverAndWearsItsTagOnlyWhereItIsServed) {
  ShuttleWorld w;
  auto working = w.MakeTag("Stage");
  engine::Object& bot = w.WorkerBot("Stagehand", {0, 0, 2}, 2, [&](engine::Object& o) {
    // The points are wired but no source or sink logic is, so stock does not hold the stagehand
    // back: it starts at 0 here and falls to -4 over the two rounds.
    o.AddComponent<StageActor>([&](StageActor& s) {
      s.DockPoint = &w.dock;
      s.ItemsGetPoint = &w.source.transform();
      s.ItemPutPoint = &w.sink.transform();
      s.WorkingTag = working;
    });
  });
  auto& stagehand = *bot.GetComponent<StageActor>();
  Carry& carry = *bot.GetComponent<Carry>();
  Tags& tags = *bot.GetComponent<Tags>();
  w.sink.room = 100;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(w.WalkUntilAt(bot, w.source.transform()));
    EXPECT_TRUE(tags.HasTag(working));
    w.FillAtSource(carry, 2);

    EXPECT_FALSE(tags.HasTag(working)) << "not on the way";
    ASSERT_TRUE(w.WalkUntilAt(bot, w.sink.transform()));
    EXPECT_TRUE(tags.HasTag(working));
    EXPECT_TRUE(stagehand.isBusy());
    w.EmptyAtSink(carry, 2);
    EXPECT_TRUE(stagehand.isCollecting) << "released once its carry is empty";
  }
}

TEST(StageActorTest, WithItemsAndNoPutPointItStaysWhereItIs) {
  ShuttleWorld w;
  engine::Object& bot = w.WorkerBot("Stagehand", {1, 0, 1}, 2, [&](engine::Object& o) {
    o.AddComponent<StageActor>([&](StageActor& s) { s.ItemsGetPoint = &w.source.transform(); });
  });
  // DockPoint was left unset, so this is the point the worker made for itself. One item in a carry
  // of 2 then gives it something to deliver but nowhere to go.
  ASSERT_TRUE(w.WalkUntilAt(bot, *bot.GetComponent<StageActor>()->DockPoint));
  bot.GetComponent<Carry>()->Add(&w.Item(w.soup));
  w.Step(1);
  EXPECT_FALSE(bot.GetComponent<BotNavigation>()->isMoving());
  EXPECT_TRUE(w.Near(bot, *bot.GetComponent<StageActor>()->DockPoint));
}

struct TagCarryWorld : ShuttleWorld {
  std::shared_ptr<Tag> towel = MakeTag("Towel");
  FakeSink& far = Place<FakeSink>("FarSoupShelf", {6, 0, -6});
  FakeSink& near = Place<FakeSink>("NearSoupShelf", {-5, 0, 2});
  FakeSink& towels = Place<FakeSink>("TowelShelf", {6, 0, 6});
  engine::Transform& trash = Point("Trash", {0, 0, -6});

  engine::Object& Carrier(bool unlocked) {
    return WorkerBot("Carrier", {-4, 0, 0}, 2, [&](engine::Object& o) {
      o.AddComponent<TagCarryWorker>([&](TagCarryWorker& c) {
        c.DockPoint = &dock;
        c.ItemsGetPoint = &source.transform();
        c.ItemsGetLogic = &source;
        c.trashCanPoint = &trash;
        // This order fixes the indexes used by the tests: far 0, near 1, towels 2. The far shelf
        // is about 13.4 from the source and the near one about 2.2, so a choice by distance would
        // pick index 1 and fail the test.
        for (FakeSink* shelf : {&far, &near, &towels}) {
          CarryPoint point;
          point.IsUnlocked = unlocked;
          point.moveToPoint = &shelf->transform();
          point.PointTag = shelf == &towels ? towel : soup;
          point.IObjGetterScript = shelf;
          c.carryPoints.push_back(point);
        }
      });
    });
  }
};

TEST(TagCarryWorkerTest, TakesItsLoadToTheFirstMatchingOpenPointThenThrowsTheRestAway) {
  TagCarryWorld w;
  w.source.stock = 10;
  w.far.room = 1;
  w.near.room = 5;
  w.towels.room = 5;
  engine::Object& bot = w.Carrier(true);
  auto& carrier = *bot.GetComponent<TagCarryWorker>();
  Carry& carry = *bot.GetComponent<Carry>();
  ASSERT_TRUE(w.WalkUntilAt(bot, w.source.transform()));
  w.FillAtSource(carry, 2);
  ASSERT_EQ(carrier.currentCarryPoint(), &carrier.carryPoints[0]) << "list order, not distance";
  ASSERT_TRUE(w.WalkUntilAt(bot, w.far.transform()));
  w.far.Take();
  w.world.Destroy(*carry.Remove());
  // The far shelf is full: the next soup point in order is the near one.
  EXPECT_EQ(carrier.currentCarryPoint(), &carrier.carryPoints[1]);
  carrier.LockCarryPoint(1);
  // The list has three points, so index 7 is out of range and must change nothing.
  carrier.LockCarryPoint(7);
  // StopGiving makes the carrier plan again: point 0 is full, point 1 is locked and point 2 takes
  // towels, so none fits the soup it still carries.
  carrier.StopGiving();
  EXPECT_FALSE(carrier.isBusy()) << "no open point takes soup: off to the trash can";
  ASSERT_TRUE(w.WalkUntilAt(bot, w.trash));
  EXPECT_EQ(carry.count(), 1);
  // A point for the kind opens and reports room: it plans again.
  carrier.UnlockCarryPoint(1);
  // The near shelf had room for 5 all along; MakeRoom is called for its canGet signal, which has
  // to reach a carrier waiting at the trash can.
  w.near.MakeRoom(1);
  EXPECT_TRUE(carrier.isBusy());
  ASSERT_TRUE(w.WalkUntilAt(bot, w.near.transform()));
}

TEST(TagCarryWorkerTest, DoesNotFillUpWhileNoPointIsOpenWithRoom) {
  TagCarryWorld w;
  w.source.stock = 10;
  w.near.room = 5;
  engine::Object& bot = w.Carrier(false);
  auto& carrier = *bot.GetComponent<TagCarryWorker>();
  ASSERT_TRUE(w.WalkUntilAt(bot, w.dock));
  EXPECT_FALSE(carrier.IsAnyPointAvailable());
  carrier.UnlockCarryPoint(1);
  EXPECT_TRUE(carrier.IsAnyPointAvailable());
  // Stock was never short. Restock raises canGive, and the carrier must act on it now that point 1
  // is open.
  w.source.Restock(1);
  EXPECT_TRUE(carrier.isCollecting);
}

}  // namespace
}  // namespace game
