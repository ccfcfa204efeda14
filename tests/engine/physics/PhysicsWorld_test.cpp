/*
 * Runs short physics simulations through PhysicsWorld and checks where bodies end up, what
 * velocity they keep, and which calls are refused. The tests share the PhysicsScene fixture, which
 * supplies the world, the body descriptions, and the Walk helper that drives a character at a set
 * velocity for a number of seconds. A test usually creates bodies, sets velocities, advances the
 * world in steps of kStep and then reads poses back. The fixture's world already holds one body
 * before a test adds its own, which is why the body counts are one higher than the test's own
 * bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsScene.h"
#include "support/ExpectLog.h"

namespace engine {

using PhysicsWorldMotion = PhysicsScene;

TEST_F(PhysicsWorldMotion, CharacterStopsAtWallAtAnyWalkingSpeedAndStaysUpright) {
  // A thin wall whose near face is at x = 2.
  world.CreateBody(Box({2.05f, 1, 0}, {0.05f, 1, 5}));
  // Even the slowest speed would carry the character 2.25 m in 1.5 s, so each run reaches the
  // wall. At 9 m/s one step of 1/60 s covers 0.15 m, more than the wall's 0.1 m thickness, so
  // testing only the end position of a step could miss the wall.
  for (float speed : {1.5f, 5.0f, 9.0f}) {
    SCOPED_TRACE(speed);
    const BodyId player = world.CreateBody(Character({0, 0, 0}));
    Walk(player, {speed, 0, 0}, 1.5f);
    const Pose pose = world.GetPose(player);
    EXPECT_NEAR(pose.position.x, 2 - kRadius, 0.03f);
    EXPECT_NEAR(pose.position.y, kHeight / 2, 0.03f);
    // A quaternion and its negative are the same rotation, so the absolute value of w is compared;
    // 1 means no turn at all.
    EXPECT_NEAR(std::abs(pose.rotation.w), 1.0f, 1e-4f);
    // The next speed starts from the same spot, so the previous character must be gone first.
    world.DestroyBody(player);
  }
}

TEST_F(PhysicsWorldMotion, CharacterSlidesAlongWallItWalksInto) {
  world.CreateBody(Box({2.05f, 1, 0}, {0.05f, 1, 10}));
  const BodyId player = world.CreateBody(Character({1, 0, 0}));
  // The x part presses into the wall while the z part should survive whole: 3 m/s for 1 s is 3 m,
  // well inside the wall's 10 m half length.
  Walk(player, {4, 0, 3}, 1.0f);
  const Pose pose = world.GetPose(player);
  EXPECT_NEAR(pose.position.x, 2 - kRadius, 0.03f);
  EXPECT_GT(pose.position.z, 2.7f);  // most of the 3 m along the wall, friction would eat it
}

TEST_F(PhysicsWorldMotion, CharacterDoesNotClimbBoxesLowOrHigh) {
  // Lower than the capsule's radius the box meets the rounded bottom, which would lift a
  // plain capsule over it.
  for (float height : {0.1f, 0.2f, 0.3f, 0.6f}) {
    SCOPED_TRACE(height);
    // Centring the box at half its height rests it on y = 0, with its near face at x = 1.5 for
    // each height.
    const BodyId box = world.CreateBody(Box({2, height / 2, 0}, {0.5f, height / 2, 0.5f}));
    // Standing 0.2 m off the box's middle line gives the contact a chance to turn the character
    // sideways, which the z check below rules out.
    const BodyId player = world.CreateBody(Character({0, 0, 0.2f}));
    Walk(player, {4, 0, 0}, 2.0f);
    const Pose pose = world.GetPose(player);
    EXPECT_NEAR(pose.position.y, kHeight / 2, 0.03f);
    // Unhindered, the walk would cover 8 m; staying short of 1.5 means the centre never passed the
    // near face.
    EXPECT_LT(pose.position.x, 1.5f);
    EXPECT_NEAR(pose.position.z, 0.2f, 0.05f);
    world.DestroyBody(player);
    world.DestroyBody(box);
  }
}

TEST_F(PhysicsWorldMotion, CharacterPushesALightCrateAlongTheFloor) {
  // The crate starts at x = 1 and the walk is 3 m long, so ending beyond 2.5 means it was carried
  // along for most of the way rather than knocked once.
  const BodyId crate = world.CreateBody(Box({1, 0.1f, 0}, {0.1f, 0.1f, 0.1f}, BodyKind::Dynamic));
  const BodyId player = world.CreateBody(Character({0, 0, 0}));
  Walk(player, {3, 0, 0}, 1.0f);
  EXPECT_NEAR(world.GetPose(player).position.y, kHeight / 2, 0.03f);
  EXPECT_GT(world.GetPose(crate).position.x, 2.5f);
}

TEST_F(PhysicsWorldMotion, LockedHeightKeepsTheBodyOnItsPlaneAgainstGravityAndVelocity) {
  BodyDesc desc = Character({0, 0, 0});
  desc.lockPosition = {false, true, false};
  desc.pose.position.y = 3;
  const BodyId floating = world.CreateBody(desc);
  world.SetLinearVelocity(floating, {1, 5, 0});
  // Read before any step: the locked axis is already stripped when the velocity is set, not later
  // by the solver.
  EXPECT_EQ(world.GetLinearVelocity(floating), glm::vec3(1, 0, 0));
  for (int i = 0; i < 30; ++i) world.Step(kStep);
  EXPECT_FLOAT_EQ(world.GetPose(floating).position.y, 3);
  // Thirty steps of 1/60 s at 1 m/s give 0.5 m, so locking y leaves the other axes free.
  EXPECT_NEAR(world.GetPose(floating).position.x, 0.5f, 0.01f);
}

TEST_F(PhysicsWorldMotion, KinematicBodyKeepsItsVelocityAndPushesDynamicBodies) {
  const BodyId pusher = world.CreateBody(Box({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, BodyKind::Kinematic));
  BodyDesc crate = Box({1.5f, 0.25f, 0}, {0.25f, 0.25f, 0.25f}, BodyKind::Dynamic);
  const BodyId pushed = world.CreateBody(crate);
  world.SetLinearVelocity(pusher, {2, 0, 0});
  for (int i = 0; i < 60; ++i) world.Step(kStep);
  EXPECT_NEAR(world.GetPose(pusher).position.x, 2, 1e-4f);
  EXPECT_EQ(world.GetLinearVelocity(pusher), glm::vec3(2, 0, 0));
  // The pusher's centre ends at x = 2 and its front face at 2.5. The crate's half width of 0.25
  // puts its centre at about 2.75 if the two still touch; 2.7 leaves room for slight overlap.
  EXPECT_GT(world.GetPose(pushed).position.x, 2.7f);
}

TEST_F(PhysicsWorldMotion, TeleportClearsVelocityWhileSetPoseKeepsIt) {
  BodyDesc desc = Sphere({0, 5, 0}, 0.5f, BodyKind::Dynamic);
  // Without gravity the only motion is the velocity set below, so the expected positions can be
  // worked out exactly.
  desc.gravity = false;
  const BodyId ball = world.CreateBody(desc);
  world.SetLinearVelocity(ball, {3, 0, 0});
  // The new pose moves the ball from y = 5 to 6, and the step that follows still adds 3 * kStep in
  // x because the velocity was kept.
  world.SetPose(ball, {{0, 6, 0}});
  world.Step(kStep);
  EXPECT_NEAR(world.GetPose(ball).position.x, 3 * kStep, 1e-5f);
  EXPECT_FLOAT_EQ(world.GetPose(ball).position.y, 6);
  world.Teleport(ball, {{5, 5, 5}});
  world.Step(kStep);
  EXPECT_EQ(world.GetPose(ball).position, glm::vec3(5, 5, 5));
  EXPECT_EQ(world.GetLinearVelocity(ball), glm::vec3(0));
}

TEST_F(PhysicsWorldMotion, SameCallsGiveBitIdenticalRuns) {
  struct Record {
    std::vector<std::uint32_t> bits;
    std::vector<ContactReport> contacts;
  };
  // Builds its own world instead of using the fixture's, so both runs start from nothing and share
  // no state.
  auto run = [] {
    PhysicsWorld world;
    Record record;
    world.CreateBody(Box({0, -0.5f, 0}, {20, 0.5f, 20}));
    world.CreateBody(Trigger(Box({0, 1, 0}, {3, 1, 3})));
    std::vector<BodyId> moving;
    for (int i = 0; i < 12; ++i) {
      BodyDesc crate =
          Box({0.3f * static_cast<float>(i % 4), 1.0f + static_cast<float>(i), 0.1f * static_cast<float>(i)},
              {0.25f, 0.25f, 0.25f}, BodyKind::Dynamic);
      // Tilted, closely spaced crates fall onto each other and give the solver many contacts,
      // where a difference in processing order would show.
      crate.pose.rotation = glm::angleAxis(0.3f * static_cast<float>(i), glm::normalize(glm::vec3(1, 2, 3)));
      moving.push_back(world.CreateBody(crate));
    }
    const BodyId player = world.CreateBody(Character({-4, 0, 0}));
    for (int step = 0; step < 240; ++step) {
      // Passing back the current y velocity leaves falling to gravity; a fixed 0 would cancel it
      // on each step.
      world.SetLinearVelocity(player, {2, world.GetLinearVelocity(player).y, 0.5f});
      // Removing a body midway brings destruction into the comparison; from then on the Contains
      // check below skips its stale id.
      if (step == 100) world.DestroyBody(moving[3]);
      world.Step(kStep);
      for (const ContactReport& report : world.Contacts()) record.contacts.push_back(report);
      for (BodyId body : moving) {
        if (!world.Contains(body)) continue;
        const Pose pose = world.GetPose(body);
        // Floats are compared by their bits because == treats 0 and -0 as equal and a NaN as
        // different from itself.
        for (float value :
             {pose.position.x, pose.position.y, pose.position.z, pose.rotation.w, pose.rotation.x})
          record.bits.push_back(std::bit_cast<std::uint32_t>(value));
      }
    }
    return record;
  };
  const Record first = run();
  const Record second = run();
  // Two empty contact lists would also be equal, so this makes sure the comparison below has
  // something to compare.
  EXPECT_FALSE(first.contacts.empty());
  EXPECT_EQ(first.bits, second.bits);
  EXPECT_EQ(first.contacts, second.contacts);
}

TEST_F(PhysicsWorldMotion, IdsOfDestroyedBodiesNameNothingEvenWhenTheSlotIsReused) {
  const BodyId first = world.CreateBody(Sphere({0, 3, 0}, 1));
  world.DestroyBody(first);
  const BodyId second = world.CreateBody(Sphere({0, 3, 0}, 1));
  // The slot is reused, so the index alone cannot tell the two ids apart; the ids as a whole must
  // still differ.
  EXPECT_EQ(second.index, first.index);
  EXPECT_NE(second, first);
  EXPECT_FALSE(world.Contains(first));
  EXPECT_TRUE(world.Contains(second));
  EXPECT_EQ(world.BodyCount(), 2u);

  // The expected error is announced before the call that logs it.
  support::ExpectLog::Error("SetPose: no body");
  world.SetPose(first, {{1, 1, 1}});
  // The stale id shares its index with the second sphere, which must not be moved in its place.
  EXPECT_EQ(world.GetPose(second).position, glm::vec3(0, 3, 0));
}

TEST_F(PhysicsWorldMotion, RejectsUnusableDescriptionsAndCalls) {
  struct Case {
    const char* error;
    BodyDesc desc;
  };
  // Each description has one fault: a half extent of zero, a NaN coordinate, no mass on a dynamic
  // body, layer 32 just past the last allowed 31, and a compound without parts.
  BodyDesc zeroBox = Box({0, 0, 0}, {1, 0, 1});
  BodyDesc nanPose = Sphere({0, NAN, 0}, 1);
  BodyDesc massless = Sphere({0, 0, 0}, 1, BodyKind::Dynamic);
  massless.mass = 0;
  BodyDesc badLayer = Sphere({0, 0, 0}, 1);
  badLayer.layer = 32;
  BodyDesc emptyCompound;
  emptyCompound.shape.kind = ShapeKind::Compound;
  for (const Case& c : {Case{"box half extents must be positive", zeroBox},
                        Case{"pose must be finite", nanPose}, Case{"positive mass", massless},
                        Case{"layer must be 0..31", badLayer}, Case{"at least one part", emptyCompound}}) {
    support::ExpectLog::Error(c.error);
    EXPECT_FALSE(world.CreateBody(c.desc).IsValid()) << c.error;
  }
  // Refused descriptions leave nothing behind; the one body is the fixture's.
  EXPECT_EQ(world.BodyCount(), 1u);

  // This body is valid, so the next two errors come from calls that do not suit its shape or its
  // kind.
  const BodyId box = world.CreateBody(Box({0, 3, 0}, {1, 1, 1}));
  support::ExpectLog::Error("is not a sphere");
  world.SetSphereRadius(box, 2);
  support::ExpectLog::Error("is static");
  world.SetLinearVelocity(box, {1, 0, 0});
  support::ExpectLog::Error("dt must be positive");
  world.Step(0);
}

}  // namespace engine
