/*
 * Checks how a waiting line hands out its places, moves up and empties, with bots that really walk
 * on a small floor. The rig builds three places and a Queue over them and records each actor the
 * line reports as removed. Places are taken as soon as a bot is added, while standing in line
 * comes only after the walk, so the tests step time between the two.
 */
#include "game/shelter/events/Queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/shelter/bots/BotWorld.h"
#include "game/shelter/points/Point.h"
#include "game/shelter/zones/EventActor.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

/// A line of three places on the bots' floor.
struct LineRig {
  test::BotWorld bots;
  Queue* line = nullptr;
  std::vector<Point*> points;
  std::vector<EventActor*> removed;

  // Places lie 1.2 apart at z 0, -1.2 and -2.4, the front one first. The removal listener keeps
  // this rig's address, so a rig must stay where it was built.
  LineRig() {
    bots.world.types.Add<Point>().Add<EventActor>().Add<Queue>();
    for (int i = 0; i < 3; ++i) {
      points.push_back(
          &bots.Point("Place", {0, 0, -1.2f * static_cast<float>(i)}).object().AddComponent<Point>());
    }
    line = &bots.world.CreateObject("Line").AddComponent<Queue>([&](Queue& made) {
      for (Point* point : points) made.queuePoints.emplace_back(point);
    });
    line->onActorRemoved.AddListener([this](EventActor* actor) { removed.push_back(actor); });
  }
  // Bots start at z -6, behind the last place, and so have a way to walk.
  EventActor& Bot(float x) {
    BotNavigation& walker = bots.Bot("Bot", {x, 0, -6});
    return walker.object().AddComponent<EventActor>();
  }
};

TEST(QueueTest, BotsTakeTheFirstFreePlacesAndAFullLineTakesNoMore) {
  LineRig rig;
  EventActor& first = rig.Bot(-2);
  rig.line->AddToQueue(&first);
  EXPECT_FALSE(rig.line->PersonStoppedInQueue()) << "still walking to its place";
  ASSERT_TRUE(rig.bots.StepUntil([&] { return rig.line->PersonStoppedInQueue(); }));
  EventActor& second = rig.Bot(0);
  EventActor& third = rig.Bot(2);
  rig.line->AddToQueue(&second);
  rig.line->AddToQueue(&third);
  for (Point* point : rig.points) EXPECT_FALSE(point->isFree);

  EventActor& fourth = rig.Bot(4);
  rig.line->AddToQueue(&fourth);
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "Queue is full."));
  EXPECT_EQ(rig.line->GetCount(), 3);
  // A handle reads as null once its object is destroyed, so it can be checked where the reference
  // no longer may be used.
  engine::Handle<engine::Object> extra(&fourth.object());
  rig.line->AddToQueueAndDeleteIfFull(&fourth.object());
  rig.bots.Step(0.1);
  EXPECT_EQ(extra.Get(), nullptr) << "destroyed at once when the line is full";
}

TEST(QueueTest, TakingTheFrontMovesEveryoneUpAndFreesTheLastPlace) {
  LineRig rig;
  std::vector<EventActor*> bots{&rig.Bot(-2), &rig.Bot(0), &rig.Bot(2)};
  for (EventActor* bot : bots) rig.line->AddToQueue(bot);
  rig.bots.Step(4);
  rig.line->RemoveFromQueue();
  ASSERT_EQ(rig.removed.size(), 1u);
  EXPECT_EQ(rig.removed[0], bots[0]);
  EXPECT_FALSE(bots[0]->isFree) << "handed on busy";
  EXPECT_FALSE(rig.points[0]->isFree);
  EXPECT_FALSE(rig.points[1]->isFree);
  // The second bot now has place 0 and the third place 1, so only the last place is free.
  EXPECT_TRUE(rig.points[2]->isFree);
  ASSERT_TRUE(rig.bots.StepUntil([&] {
    return glm::length(bots[1]->transform().position() - rig.points[0]->transform().position()) < 0.4f;
  }));

  rig.line->ClearQueueWithoutReleaseHobo();
  EXPECT_EQ(rig.line->GetCount(), 0);
  for (Point* point : rig.points) EXPECT_TRUE(point->isFree);
  // Names the error before the call that logs it.
  support::ExpectLog::Error("Queue is empty.");
  rig.line->RemoveFromQueue();
  // Still only the first bot: neither clearing the line nor taking from an empty one reported a
  // removal.
  EXPECT_EQ(rig.removed.size(), 1u);
}

}  // namespace
}  // namespace game
