/*
 * Runs walkers over small navigation meshes and checks where they go, when they arrive and what
 * their state says meanwhile. Each test fills a NavMeshInput with floor and blocks, builds the
 * mesh, and lets a Crowd that refers to this mesh step through frames of fixed length. Setting a
 * destination only starts a request; walking and arriving happen in Update. Changes to the mesh
 * reach the crowd through that same reference, so the mesh has to outlive the crowd.
 */
#include "engine/navigation/Crowd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavScenes.h"
#include "support/ExpectLog.h"

namespace engine {

namespace {

using test::AddBlock;
using test::AddFloor;

constexpr float kFrame = 1.0f / 30.0f;

// Steps the crowd until `done` holds, at most `frames` times; returns the frames it took or -1.
int StepUntil(Crowd& crowd, const std::function<bool()>& done, int frames = 900) {
  // Tests `done` after the update, so at least one update runs and the result is 1 or more on
  // success. Callers therefore check for more than 0, which also rules out the -1. A `done` that
  // returns false runs exactly `frames` updates.
  for (int i = 0; i < frames; ++i) {
    crowd.Update(kFrame);
    if (done()) return i + 1;
  }
  return -1;
}

// Looks in the list of arrivals, which holds an agent only for the update in which it arrives.
// Arrived, by contrast, stays true while the agent stands there.
bool ArrivedNow(const Crowd& crowd, AgentId agent) {
  for (AgentId arrived : crowd.Arrivals()) {
    if (arrived == agent) return true;
  }
  return false;
}

// Across the floor: the mesh surface lies up to a cell's height above the floor it was cut from.
float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An empty floor for tests that need no obstacles. The mesh is complete when the constructor
// returns, so a crowd can be made from it at once.
struct Open {
  NavMeshInput input;
  NavMesh mesh;
  Open() {
    AddFloor(input, 10.0f);
    mesh.Build(input);
  }
};

}  // namespace

TEST(Crowd, WalksThereAndArrivesWithVelocityExactlyZero) {
  Open world;
  Crowd crowd(world.mesh);
  AgentId agent = crowd.Add({-5.0f, 0.0f, 0.0f});
  ASSERT_TRUE(crowd.SetDestination(agent, {5.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(crowd.PathPending(agent));
  EXPECT_FALSE(crowd.HasPath(agent));
  // Already answered while the path is pending: from x -5 to x 5 is 10 m.
  EXPECT_NEAR(crowd.RemainingDistance(agent), 10.0f, 0.1f);

  crowd.Update(kFrame);
  EXPECT_FALSE(crowd.PathPending(agent));
  EXPECT_TRUE(crowd.HasPath(agent));
  int frames = StepUntil(crowd, [&] { return ArrivedNow(crowd, agent); });
  ASSERT_GT(frames, 0);
  // Ten metres at 3.5 m/s, with speeding up and slowing down.
  EXPECT_GT(frames * kFrame, 10.0f / 3.5f);
  EXPECT_TRUE(crowd.Arrived(agent));
  // Compared exactly, because code that picks a standing or walking state by velocity would trip
  // over a small remainder.
  EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0.0f));
  EXPECT_EQ(crowd.DesiredVelocity(agent), glm::vec3(0.0f));
  EXPECT_LE(FlatDistance(crowd.Position(agent), {5.0f, 0.0f, 0.0f}), 0.1f);
  EXPECT_EQ(crowd.RemainingDistance(agent), 0.0f);

  // Standing there, it stays still and does not arrive again.
  glm::vec3 standing = crowd.Position(agent);
  for (int i = 0; i < 10; ++i) {
    crowd.Update(kFrame);
    // The list is empty on the updates after the arrival, so a listener hears of it once.
    EXPECT_TRUE(crowd.Arrivals().empty());
    EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0.0f));
  }
  EXPECT_EQ(crowd.Position(agent), standing);
}

TEST(Crowd, GoingToItsOwnPlaceArrivesOnTheNextUpdateNotInTheCall) {
  Open world;
  Crowd crowd(world.mesh);
  AgentId agent = crowd.Add({1.0f, 0.0f, 1.0f});
  // Even with no way to go, the arrival waits for the next update. A caller can thus finish
  // setting up its own state after this call before it hears of it.
  ASSERT_TRUE(crowd.SetDestination(agent, crowd.Position(agent)));
  EXPECT_FALSE(crowd.Arrived(agent));
  EXPECT_TRUE(crowd.PathPending(agent));
  EXPECT_TRUE(crowd.Arrivals().empty());
  crowd.Update(kFrame);
  EXPECT_TRUE(ArrivedNow(crowd, agent));
  EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0.0f));

  // A new destination clears the arrival until it is reached.
  crowd.SetDestination(agent, {4.0f, 0.0f, 1.0f});
  EXPECT_FALSE(crowd.Arrived(agent));
}

TEST(Crowd, PathRoundsAWall) {
  NavMeshInput input;
  AddFloor(input, 10.0f);
  AddBlock(input, {-6.0f, -0.1f}, {6.0f, 0.1f});
  NavMesh mesh;
  mesh.Build(input);
  Crowd crowd(mesh);
  AgentId agent = crowd.Add({0.0f, 0.0f, -5.0f});
  crowd.SetDestination(agent, {0.0f, 0.0f, 5.0f});
  // The straight line is 10 m. Round the wall's end at x 6 it is twice the root of 5² + 6², about
  // 15.6 m, so more than 15 shows that the detour is counted.
  EXPECT_GT(crowd.RemainingDistance(agent), 15.0f);
  float widest = 0.0f;
  ASSERT_GT(StepUntil(crowd,
                      [&] {
                        // Tracks the farthest sideways position, so the test can tell afterwards
                        // that the agent went round an end of the wall. The check beside it fails
                        // if the agent is ever inside the wall.
                        widest = std::max(widest, std::abs(crowd.Position(agent).x));
                        EXPECT_FALSE(std::abs(crowd.Position(agent).z) < 0.1f &&
                                     std::abs(crowd.Position(agent).x) < 6.0f);
                        return crowd.Arrived(agent);
                      }),
            0);
  EXPECT_GT(widest, 6.0f);
  EXPECT_LE(FlatDistance(crowd.Position(agent), {0.0f, 0.0f, 5.0f}), 0.1f);
}

TEST(Crowd, TargetInsideFurnitureSnapsAndArrivesBesideIt) {
  NavMeshInput input;
  AddFloor(input, 10.0f);
  AddBlock(input, {3.0f, 3.0f}, {6.0f, 4.6f}, 0.8f);  // a bed, lower than the walker
  NavMesh mesh;
  mesh.Build(input);
  Crowd crowd(mesh);
  AgentId agent = crowd.Add({-5.0f, 0.0f, -5.0f});
  // The point lies inside the block, 0.5 m from its side at z 3, 1.1 m from the one at z 4.6 and
  // 1.5 m from the other two, so the agent should end at z 3 less its radius.
  ASSERT_TRUE(crowd.SetDestination(agent, {4.5f, 0.0f, 3.5f}));
  ASSERT_GT(StepUntil(crowd, [&] { return crowd.Arrived(agent); }), 0);
  glm::vec3 at = crowd.Position(agent);
  // Beside the long south side, the one nearest to the point, one radius off.
  EXPECT_NEAR(at.z, 3.0f - 0.35f, 0.25f);
  EXPECT_NEAR(at.x, 4.5f, 0.3f);
}

TEST(Crowd, UnreachableTargetEndsAtTheNearestReachablePoint) {
  NavMeshInput input;
  AddFloor(input, 10.0f);
  // The four blocks close a ring around the target, so no path leads in. SetDestination still
  // accepts it, and the agent stops outside the west side, at x 3 - 0.35 = 2.65.
  AddBlock(input, {3.0f, 3.0f}, {7.0f, 3.2f});
  AddBlock(input, {3.0f, 6.8f}, {7.0f, 7.0f});
  AddBlock(input, {3.0f, 3.0f}, {3.2f, 7.0f});
  AddBlock(input, {6.8f, 3.0f}, {7.0f, 7.0f});
  NavMesh mesh;
  mesh.Build(input);
  Crowd crowd(mesh);
  AgentId agent = crowd.Add({-5.0f, 0.0f, 5.0f});
  ASSERT_TRUE(crowd.SetDestination(agent, {4.0f, 0.0f, 5.0f}));
  ASSERT_GT(StepUntil(crowd, [&] { return crowd.Arrived(agent); }), 0);
  EXPECT_NEAR(crowd.Position(agent).x, 2.65f, 0.25f);
  EXPECT_NEAR(crowd.Position(agent).z, 5.0f, 0.25f);
}

TEST(Crowd, ObstacleAcrossTheWayReroutesWalkersAfterTheRebuild) {
  NavMeshInput input;
  test::AddWallWithTwoGaps(input, true);
  NavMesh mesh;
  mesh.Build(input);
  Crowd crowd(mesh);
  AgentId first = crowd.Add({-0.5f, 0.0f, -6.0f});
  AgentId second = crowd.Add({0.5f, 0.0f, -6.0f});
  crowd.SetDestination(first, {0.0f, 0.0f, 6.0f});
  crowd.SetDestination(second, {1.5f, 0.0f, 6.0f});
  ASSERT_GT(StepUntil(crowd, [&] { return crowd.Position(first).z > -3.0f; }), 0);
  // From z -3 to z 6 is about 9 m, so less than 10 means that the path runs straight through the
  // middle.
  EXPECT_LT(crowd.RemainingDistance(first), 10.0f);

  // Closes the middle while both walkers are on their way. The crowd gets no call of its own; the
  // mesh update alone must make it look for new paths.
  AddBlock(input, {-1.0f, -0.1f}, {1.0f, 0.1f});
  mesh.Update(input);
  EXPECT_TRUE(crowd.PathPending(first));
  // Read before the next crowd update: the longer way round is already counted.
  EXPECT_GT(crowd.RemainingDistance(first), 14.0f);
  float eastmost = 0.0f;
  ASSERT_GT(StepUntil(crowd,
                      [&] {
                        eastmost = std::max(eastmost, crowd.Position(first).x);
                        return crowd.Arrived(first) && crowd.Arrived(second);
                      }),
            0);
  // Shows that the first walker really took the gap in the east.
  EXPECT_GT(eastmost, 6.5f);
  EXPECT_LE(FlatDistance(crowd.Position(first), {0.0f, 0.0f, 6.0f}), 0.15f);
}

TEST(Crowd, RemovingAWallOpensTheShorterWay) {
  NavMeshInput input;
  test::TwoGaps gaps = test::AddWallWithTwoGaps(input, false);
  NavMesh mesh;
  mesh.Build(input);
  Crowd crowd(mesh);
  AgentId agent = crowd.Add({0.0f, 0.0f, -6.0f});
  crowd.SetDestination(agent, {0.0f, 0.0f, 6.0f});
  crowd.Update(kFrame);
  EXPECT_GT(crowd.RemainingDistance(agent), 14.0f);

  // Takes away only the block in the middle gap. The agent's path is still valid then, so the test
  // checks that it is also replaced when a shorter one opens.
  input.Remove(gaps.middleGapBlock);
  mesh.Update(input);
  ASSERT_GT(StepUntil(crowd, [&] { return !crowd.PathPending(agent); }), 0);
  // The straight way from z -6 to z 6 is 12 m, which leaves half a metre of play.
  EXPECT_LT(crowd.RemainingDistance(agent), 12.5f);
  ASSERT_GT(StepUntil(crowd, [&] { return crowd.Arrived(agent); }), 0);
}

TEST(Crowd, StandingStillKeepsThePath) {
  struct Case {
    const char* name;
    std::function<void(Crowd&, AgentId)> hold;
    std::function<void(Crowd&, AgentId)> release;
  };
  // Two ways to hold an agent, each with the call that undoes it. Both must keep the path, so that
  // no new destination is needed afterwards.
  const Case cases[] = {
      {"speed 0", [](Crowd& c, AgentId a) { c.SetSpeed(a, 0.0f); },
       [](Crowd& c, AgentId a) { c.SetSpeed(a, 3.5f); }},
      {"stop", [](Crowd& c, AgentId a) { c.Stop(a); }, [](Crowd& c, AgentId a) { c.Resume(a); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Open world;
    Crowd crowd(world.mesh);
    AgentId agent = crowd.Add({-5.0f, 0.0f, 0.0f});
    crowd.SetDestination(agent, {5.0f, 0.0f, 0.0f});
    // Runs 20 frames to get the agent up to speed, so that the halt below has something to stop.
    StepUntil(
        crowd, [] { return false; }, 20);
    ASSERT_GT(glm::length(crowd.Velocity(agent)), 1.0f);

    test.hold(crowd, agent);
    // Zero at once, before any update has run.
    EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0.0f));
    glm::vec3 held = crowd.Position(agent);
    float remaining = crowd.RemainingDistance(agent);
    for (int i = 0; i < 15; ++i) {
      crowd.Update(kFrame);
      EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0.0f));
    }
    EXPECT_EQ(crowd.Position(agent), held);
    EXPECT_TRUE(crowd.HasPath(agent));
    EXPECT_FALSE(crowd.Arrived(agent));
    EXPECT_NEAR(crowd.RemainingDistance(agent), remaining, 1e-4f);

    test.release(crowd, agent);
    ASSERT_GT(StepUntil(crowd, [&] { return crowd.Arrived(agent); }), 0);
  }
}

TEST(Crowd, UpdateWithoutTimeMovesNothingAndMakesNoNaN) {
  Open world;
  Crowd crowd(world.mesh);
  AgentId walker = crowd.Add({-5.0f, 0.0f, 0.0f});
  // Stands 0.6 m away, closer than two radii of 0.35 m, so the pair also has a reason to push each
  // other apart. Without time, that must not move them either.
  AgentId stander = crowd.Add({-5.0f, 0.0f, 0.6f});
  crowd.SetDestination(walker, {5.0f, 0.0f, 0.0f});
  StepUntil(
      crowd, [] { return false; }, 10);
  glm::vec3 walkerAt = crowd.Position(walker);
  glm::vec3 standerAt = crowd.Position(stander);
  // Zero stands for a paused game. The negative and the NaN step must be ignored as well, since a
  // NaN that got into a position would spread to everything computed from it.
  for (float dt : {0.0f, -1.0f, std::nanf("")}) {
    crowd.Update(dt);
    EXPECT_EQ(crowd.Position(walker), walkerAt);
    EXPECT_EQ(crowd.Position(stander), standerAt);
    EXPECT_TRUE(Finite(crowd.Velocity(walker)));
    EXPECT_TRUE(Finite(crowd.DesiredVelocity(walker)));
    EXPECT_TRUE(std::isfinite(crowd.RemainingDistance(walker)));
  }
  // A normal step moves the walker again, so the steps without time left nothing stuck.
  crowd.Update(kFrame);
  EXPECT_NE(crowd.Position(walker), walkerAt);
}

TEST(Crowd, SameCallsGiveTheSameRun) {
  // Builds everything afresh, so the two runs share no state and can differ only if the crowd or
  // the mesh does.
  auto run = [] {
    NavMeshInput input;
    test::AddWallWithTwoGaps(input, true);
    NavMesh mesh;
    mesh.Build(input);
    Crowd crowd(mesh);
    std::vector<AgentId> agents;
    for (int i = 0; i < 24; ++i) {
      // Three rows of eight agents. Number 9 is in column 1 of row 1 and starts at x -6, z -6.5;
      // its goal is x 3, z 8.3. Goals on the other side make the paths cross.
      float x = -8.0f + static_cast<float>(i % 8) * 2.0f;
      float z = -8.0f + static_cast<float>(i / 8) * 1.5f;
      agents.push_back(crowd.Add({x, 0.0f, z}));
      crowd.SetDestination(agents.back(), {-x * 0.5f, 0.0f, 7.0f - z * 0.2f});
    }
    std::vector<glm::vec3> trace;
    for (int frame = 0; frame < 240; ++frame) {
      crowd.Update(kFrame);
      // The mesh changes in the middle of the run, so that finding new paths is covered too.
      if (frame == 100) {
        AddBlock(input, {-1.0f, -0.1f}, {1.0f, 0.1f});
        mesh.Update(input);
      }
      for (AgentId agent : agents) trace.push_back(crowd.Position(agent));
    }
    return trace;
  };
  std::vector<glm::vec3> first = run();
  std::vector<glm::vec3> second = run();
  ASSERT_EQ(first.size(), second.size());
  // Compared exactly, without a tolerance, and ASSERT stops at the first sample that differs,
  // since the ones after it would likely differ as well.
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
}

TEST(Crowd, WarpDisableAndCallerMovedAgents) {
  Open world;
  Crowd crowd(world.mesh);
  AgentId agent = crowd.Add({-5.0f, 0.0f, 0.0f});
  crowd.SetDestination(agent, {5.0f, 0.0f, 0.0f});
  crowd.Update(kFrame);

  crowd.Warp(agent, {2.0f, 0.0f, 2.0f});
  EXPECT_LE(FlatDistance(crowd.Position(agent), {2.0f, 0.0f, 2.0f}), 0.01f);
  // A warp drops the path along with the speed; the agent does not go on to its old destination
  // from the new place.
  EXPECT_FALSE(crowd.HasPath(agent));
  EXPECT_EQ(crowd.Velocity(agent), glm::vec3(0.0f));

  // The caller moves it: Position stays, NextPosition walks on.
  crowd.SetUpdatePosition(agent, false);
  crowd.SetDestination(agent, {2.0f, 0.0f, 8.0f});
  StepUntil(
      crowd, [] { return false; }, 20);
  EXPECT_LE(FlatDistance(crowd.Position(agent), {2.0f, 0.0f, 2.0f}), 0.01f);
  EXPECT_GT(crowd.NextPosition(agent).z, 3.0f);
  crowd.SetUpdatePosition(agent, true);

  // Disabled, it neither walks nor blocks; enabled, it stands where it was.
  glm::vec3 before = crowd.NextPosition(agent);
  crowd.SetEnabled(agent, false);
  crowd.Update(kFrame);
  EXPECT_FALSE(crowd.HasPath(agent));
  crowd.SetEnabled(agent, true);
  EXPECT_LE(FlatDistance(crowd.Position(agent), before), 0.01f);
  EXPECT_TRUE(crowd.SetDestination(agent, {-3.0f, 0.0f, -3.0f}));
  ASSERT_GT(StepUntil(crowd, [&] { return crowd.Arrived(agent); }), 0);
  // Far outside the floor, so there is no point of the mesh to go to and the request is refused.
  EXPECT_FALSE(crowd.SetDestination(agent, {40.0f, 0.0f, 0.0f}));

  crowd.Remove(agent);
  EXPECT_FALSE(crowd.Contains(agent));
  EXPECT_EQ(crowd.Count(), 0);
  // Announced before the call that uses the removed id, because that call logs the error.
  support::ExpectLog::Error("not in the crowd");
  crowd.SetDestination(agent, {0.0f, 0.0f, 0.0f});
  AgentId next = crowd.Add({0.0f, 0.0f, 0.0f});
  // An id is not handed out again right away, so one kept by mistake does not suddenly mean
  // another agent.
  EXPECT_NE(next, agent);
}

TEST(Crowd, AgentsWaitForAMeshAndTheCrowdHasRoomForItsCapacity) {
  NavMeshInput input;
  NavMesh mesh;
  Crowd crowd(mesh, 2);
  // Agents can be added before there is a mesh. They stay at the place given and cannot take a
  // destination yet.
  AgentId first = crowd.Add({-2.0f, 0.0f, 0.0f});
  AgentId second = crowd.Add({2.0f, 0.0f, 0.0f});
  EXPECT_FALSE(crowd.SetDestination(first, {0.0f, 0.0f, 3.0f}));
  crowd.Update(kFrame);
  EXPECT_EQ(crowd.Position(first), glm::vec3(-2.0f, 0.0f, 0.0f));

  support::ExpectLog::Error("No room for another agent");
  // A full crowd returns an id that reads as false, and the count stays at 2.
  EXPECT_FALSE(crowd.Add({0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(crowd.Count(), 2);

  AddFloor(input, 10.0f);
  // Built while the crowd already refers to it. The two agents become able to walk without being
  // added again.
  mesh.Build(input);
  EXPECT_TRUE(crowd.SetDestination(first, {0.0f, 0.0f, 3.0f}));
  EXPECT_TRUE(crowd.SetDestination(second, {3.0f, 0.0f, 3.0f}));
  ASSERT_GT(StepUntil(crowd, [&] { return crowd.Arrived(first) && crowd.Arrived(second); }), 0);
  EXPECT_LE(FlatDistance(crowd.Position(first), {0.0f, 0.0f, 3.0f}), 0.1f);
}

}  // namespace engine
