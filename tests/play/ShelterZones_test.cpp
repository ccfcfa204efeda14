// The first shelter's need-service zones as shipped: bought rooms stand in the walkers' way,
// hobos come, queue, are served and pay, and a hired cleaner cleans what they leave dirty.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/PointWithActicator.h"
#include "game/shelter/rooms/RoomController.h"
#include "game/shelter/zones/Event.h"
#include "support/GameFixture.h"

namespace {

/// How far a point stands from a segment, along the floor.
float DistanceToSegment(engine::Vec3 point, engine::Vec3 from, engine::Vec3 to) {
  engine::Vec2 p(point.x, point.z);
  engine::Vec2 a(from.x, from.z);
  engine::Vec2 b(to.x, to.z);
  engine::Vec2 along = b - a;
  float length = glm::dot(along, along);
  float t = length > 0 ? std::clamp(glm::dot(p - a, along) / length, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + t * along);
}

class ShelterZones : public support::GameFixture {
 protected:
  void Open(const std::string& room) {
    engine::Object* found = nullptr;
    for (auto* controller : world->FindAll<game::RoomController>(true)) {
      if (controller->object().name == room) found = &controller->object();
    }
    ASSERT_NE(found, nullptr) << room;
    found->GetComponent<game::RoomController>()->OpenRoom();
    // The kitchen's pad also stocks its meal counter, without which nobody is let in.
    if (room != "Kitchen") return;
    for (auto* stack : world->FindAll<game::SpawnAndStack>()) {
      engine::Transform* shelf = stack->transform().parent();
      if (shelf != nullptr && shelf->object().name == "Meal Counter") stack->Add(6);
    }
  }
  game::EventPoint& Station(const std::string& name) { return *Find(name).GetComponent<game::EventPoint>(); }
  template <typename Done>
  bool StepUntil(Done&& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }
};

TEST_F(ShelterZones, ABoughtRoomsFurnitureAndWallsAreOffTheWalkersFloor) {
  BootShipped("FlopHouse1");
  auto& navigation = world->GetSystem<engine::NavigationSystem>();
  const engine::Vec3 table{-3.9f, 0, -1.2f};
  const engine::Vec3 partition{-5.5f, 0, -2.35f};
  Step(0.5);
  EXPECT_TRUE(navigation.mesh().IsOnMesh(table)) << "the kitchen is not bought yet";
  EXPECT_TRUE(navigation.mesh().IsOnMesh(partition));
  Open("Kitchen");
  StepFrames(2);
  EXPECT_FALSE(navigation.mesh().IsOnMesh(table));
  EXPECT_FALSE(navigation.mesh().IsOnMesh(partition));
  EXPECT_TRUE(navigation.mesh().IsOnMesh({-3.05f, 0, -1.2f})) << "the stool stays walkable, to sit on";
}

TEST_F(ShelterZones, HobosComeToAnOpenZoneAreServedAndPayIntoItsStack) {
  BootShipped("FlopHouse1");
  // The wardrobe sends hobos straight to its spots (the kitchen first hands out a meal, which
  // pays nothing on the way in).
  Open("Wardrobe");
  auto* zone = Find("Wardrobe Zone").GetComponent<game::Event>();
  EXPECT_TRUE(zone->isOpened);
  auto* stack = zone->MoneyStack.Get();
  ASSERT_NE(stack, nullptr);
  game::EventPoint& spot = Station("Fitting 1");
  ASSERT_TRUE(StepUntil([&] { return spot.ActorIsWorking; }, 40)) << "a hobo tries clothes on";
  EXPECT_GE(stack->MoneyAmount, 1) << "the room paid when it sent the hobo";
  int before = stack->MoneyAmount;
  ASSERT_TRUE(StepUntil([&] { return !spot.ActorIsWorking; }, 20));
  EXPECT_GE(stack->MoneyAmount, before + 2) << "and again when the fitting was over";
}

TEST_F(ShelterZones, AHiredCleanerCleansADirtyStationOnItsPad) {
  BootShipped("FlopHouse1");
  Open("Kitchen");
  game::EventPoint& stool = Station("Stool 2");
  Step(0.5);
  stool.CloseEventPoint();
  StepFrames(1);
  EXPECT_TRUE(Find("Stool 2/Clearing Pad").activeInHierarchy()) << "dirt and its pad show";
  engine::Object* cleaner = nullptr;
  for (engine::Transform* root : world->activeScene().roots()) {
    if (root->object().name == "West Cleaner") cleaner = &root->object();
  }
  ASSERT_NE(cleaner, nullptr);
  cleaner->SetActive(true);
  EXPECT_TRUE(StepUntil([&] { return !stool.isInactive; }, 30)) << "the cleaner walked over and cleaned it";
  EXPECT_EQ(world->Find("Clearing Pad"), nullptr) << "no pad is left showing";
}

TEST_F(ShelterZones, AHiredCookServesTheMealsAtBothTablesFromTheCounter) {
  BootShipped("FlopHouse1");
  Open("Kitchen");
  engine::Object* found = nullptr;
  for (engine::Transform* root : world->activeScene().roots()) {
    if (root->object().name == "Cook") found = &root->object();
  }
  ASSERT_NE(found, nullptr);
  engine::Object& cook = *found;
  cook.SetActive(true);
  const engine::Vec3 dock = cook.transform().position();
  game::PointWithActicator* served = nullptr;
  for (auto* point : world->FindAll<game::PointWithActicator>(true)) {
    if (point->object().name == "Serving 1") served = point;
  }
  ASSERT_NE(served, nullptr);
  int servings = 0;
  served->OnActivated.Add([&](game::Point*) { ++servings; });
  game::EventPoint& stool = Station("Stool 1");
  ASSERT_TRUE(StepUntil([&] { return stool.ActorIsWorking; }, 40));
  EXPECT_TRUE(served->object().activeInHierarchy()) << "the meal waits to be handed over";
  ASSERT_TRUE(StepUntil([&] { return servings > 0; }, 5)) << "the cook walked over and served it";
  ASSERT_TRUE(StepUntil([&] { return !stool.ActorIsWorking; }, 10));
  EXPECT_FALSE(served->object().activeInHierarchy());
  game::PointWithActicator* other = nullptr;
  for (auto* point : world->FindAll<game::PointWithActicator>(true)) {
    if (point->object().name == "Serving 2") other = point;
  }
  ASSERT_NE(other, nullptr);
  int servedThere = 0;
  other->OnActivated.Add([&](game::Point*) { ++servedThere; });
  ASSERT_TRUE(StepUntil([&] { return servedThere > 0; }, 60)) << "and the meals at the other table";
  EXPECT_GT(glm::distance(cook.transform().position(), dock), 0.5f)
      << "it serves from the spot, not its place";
}

// Hobos join a queue at its back and move up as the head is let in. A newcomer walks to the
// first free place, and on the last stretch of a walk it no longer steers round others: were
// its way to pass a place ahead of its own, it would shove the hobo waiting there off its
// place in the narrow lane along the wall, and one shoved behind those who queued after it
// can never get to the front again. So each place of a queue along a wall is reached from the
// aisle without passing a body's width from any place ahead of it.
TEST_F(ShelterZones, TheWayFromTheAisleToEachQueuePlacePassesNoPlaceAheadOfIt) {
  BootShipped("FlopHouse1");
  const std::vector<std::string> rooms{"Barbershop", "Sleeping Area", "Shower"};
  for (const std::string& room : rooms) Open(room);
  Open("More Beds");
  StepFrames(2);
  const engine::NavMesh& mesh = world->GetSystem<engine::NavigationSystem>().mesh();
  const float body = 2 * engine::AgentParams{}.radius;
  for (const std::string& room : rooms) {
    SCOPED_TRACE(room);
    auto& zone = *Find(room + " Zone").GetComponent<game::Event>();
    std::vector<engine::Vec3> places;
    for (const auto& place : zone.QueuePoints) places.push_back(place->transform().position());
    ASSERT_GE(places.size(), 3u);
    const engine::Vec3 aisle{0, 0, places.front().z};
    for (size_t k = 1; k < places.size(); ++k) {
      engine::NavPath way = mesh.FindPath(aisle, places[k]);
      ASSERT_TRUE(way.Found()) << "place " << k + 1;
      for (size_t ahead = 0; ahead < k; ++ahead) {
        float closest = std::numeric_limits<float>::infinity();
        for (size_t c = 0; c + 1 < way.corners.size(); ++c)
          closest = std::min(closest, DistanceToSegment(places[ahead], way.corners[c], way.corners[c + 1]));
        EXPECT_GE(closest, body) << "the way to place " << k + 1 << " passes place " << ahead + 1;
      }
    }
  }
}

}  // namespace
