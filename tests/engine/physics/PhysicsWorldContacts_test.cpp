/*
 * Checks the contact reports PhysicsWorld lists after a step: which pairs, in which phase and in
 * what order. Tests move, switch or reshape bodies, call Step, and often collect one PhaseOf
 * letter per step, so a string such as "--ESSX-" is the timeline of one pair. Some tests build a
 * fresh world instead of using the fixture's, which leaves out the floor and lets them count
 * reports exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using PhysicsWorldContacts = PhysicsScene;

TEST_F(PhysicsWorldContacts, FloorTriggerSeesAKinematicCapsuleComeAndGo) {
  const BodyId zone = world.CreateBody(Trigger(Box({0, 0.1f, 0}, {1, 0.1f, 1})));
  const BodyId bot = world.CreateBody(Character({-3, 0, 0}, BodyKind::Kinematic));
  std::string phases;
  // The zone spans x from -1 to 1 and the capsule's radius is 0.3, so at -2 its edge is at -1.7,
  // still outside. The repeated positions show that Stay needs no motion and that Exit is reported
  // for one step only.
  for (float x : {-3.0f, -2.0f, 0.0f, 0.5f, 0.5f, 3.0f, 3.0f}) {
    world.SetPose(bot, {{x, kHeight / 2, 0}});
    world.Step(kStep);
    phases += PhaseOf(zone, bot, true);
  }
  EXPECT_EQ(phases, "--ESSX-");
}

TEST_F(PhysicsWorldContacts, StaticTriggerKeepsReportingADynamicBodyAtRestInsideIt) {
  const BodyId zone = world.CreateBody(Trigger(Box({0, 1, 0}, {2, 1, 2})));
  const BodyId crate = world.CreateBody(Box({0, 3.5f, 0}, {0.25f, 0.25f, 0.25f}, BodyKind::Dynamic));
  std::string phases;
  // Long enough for the crate to land and for any sleeping timer to run out.
  for (int i = 0; i < 600; ++i) {
    world.Step(kStep);
    phases += PhaseOf(zone, crate, true);
  }
  const auto enter = phases.find('E');
  // Must stop the test here, because npos + 1 wraps round to 0 and the substring below would mean
  // something else.
  ASSERT_NE(enter, std::string::npos);
  // The crate's underside starts at 3.25 and the zone's top is at 2, so it has 1.25 m to fall
  // before it can enter.
  EXPECT_GT(enter, 5u);
  // After the one Enter each later step must say Stay, with no gap or second Enter once the crate
  // is at rest.
  EXPECT_EQ(phases.substr(enter + 1), std::string(phases.size() - enter - 1, 'S'));
  // Half the crate's height above the floor: the trigger did not hold it up.
  EXPECT_NEAR(world.GetPose(crate).position.y, 0.25f, 0.02f);

  world.DestroyBody(crate);
  world.Step(kStep);
  // Destroying a body drops its pairs without an Exit, both with the zone and with the floor.
  EXPECT_TRUE(world.Contacts().empty());
}

TEST_F(PhysicsWorldContacts, TriggerSeesBodiesDeepInsideIt) {
  struct Case {
    const char* name;
    Shape inner;
    Shape outer;
  };
  // In each case the inner shape lies wholly inside the outer one and their surfaces don't cross,
  // so a test of surfaces alone would miss the overlap.
  for (const Case& c : {Case{"sphere in box", Shape::Sphere(0.2f), Shape::Box({3, 3, 3})},
                        Case{"capsule in box", Shape::Capsule(0.3f, 1.8f), Shape::Box({3, 3, 3})},
                        Case{"box in sphere", Shape::Box({0.2f, 0.2f, 0.2f}), Shape::Sphere(3)},
                        Case{"capsule in capsule", Shape::Capsule(0.2f, 0.8f), Shape::Capsule(2, 6)}}) {
    SCOPED_TRACE(c.name);
    PhysicsWorld fresh;
    BodyDesc zone;
    zone.shape = c.outer;
    zone.isTrigger = true;
    zone.pose.position = {0, 5, 0};
    BodyDesc visitor;
    visitor.shape = c.inner;
    visitor.kind = BodyKind::Kinematic;
    visitor.pose.position = {0.1f, 5.2f, -0.1f};
    fresh.CreateBody(zone);
    fresh.CreateBody(visitor);
    for (ContactPhase phase : {ContactPhase::Enter, ContactPhase::Stay}) {
      fresh.Step(kStep);
      // Stops before the index below could read an empty list.
      ASSERT_EQ(fresh.Contacts().size(), 1u);
      EXPECT_EQ(fresh.Contacts()[0].phase, phase);
    }
  }
}

TEST_F(PhysicsWorldContacts, MovingTriggerSeesStaticBodies) {
  const BodyId wall = world.CreateBody(Box({3, 1, 0}, {0.1f, 1, 1}));
  BodyDesc reach = Trigger(Sphere({0, 1, 0}, 0.5f, BodyKind::Kinematic));
  const BodyId hand = world.CreateBody(reach);
  // At 3 m/s the hand travels 3 m in 60 steps. Its front starts at x = 0.5 and the wall's face is
  // at 2.9, so they meet after 2.4 m, at about step 48.
  world.SetLinearVelocity(hand, {3, 0, 0});
  std::string phases;
  for (int i = 0; i < 60; ++i) {
    world.Step(kStep);
    // Keeps changes of phase only; the empty check comes first because back() needs at least one
    // character.
    if (const char phase = PhaseOf(hand, wall, true);
        phase != '-' && (phases.empty() || phases.back() != phase))
      phases += phase;
  }
  EXPECT_EQ(phases, "ES");
}

TEST_F(PhysicsWorldContacts, ResolvedCollisionsReportUntilTheBodiesPart) {
  const BodyId crate = world.CreateBody(Box({0, 0.5f, 0}, {0.25f, 0.25f, 0.25f}, BodyKind::Dynamic));
  std::string phases;
  for (int i = 0; i < 200; ++i) {
    world.Step(kStep);
    phases += PhaseOf(floor, crate, false);
  }
  world.Teleport(crate, {{0, 5, 0}});
  world.Step(kStep);
  phases += PhaseOf(floor, crate, false);
  EXPECT_EQ(phases.find_first_not_of('-'), phases.find('E'));
  // The crate falls only 0.25 m before landing, so 200 steps leave more than 150 after Enter, and
  // resting contact must not flicker in them.
  EXPECT_EQ(phases.substr(phases.find('E') + 1, 150), std::string(150, 'S'));
  EXPECT_EQ(phases.back(), 'X');
}

TEST_F(PhysicsWorldContacts, DisablingDropsOverlapsSilentlyAndEnablingEntersAgain) {
  const BodyId zone = world.CreateBody(Trigger(Box({0, 1, 0}, {1, 1, 1})));
  const BodyId bot = world.CreateBody(Character({0, 0, 0}, BodyKind::Kinematic));
  std::string phases;
  auto step = [&] {
    world.Step(kStep);
    phases += PhaseOf(zone, bot, true);
  };
  step();
  step();
  world.SetEnabled(bot, false);
  step();
  step();
  world.SetEnabled(bot, true);
  step();
  world.SetEnabled(zone, false);
  step();
  // The third and fourth steps give no X for the disabled bot, and enabling it brings a new E
  // rather than S, as the old overlap was forgotten. Disabling the zone is just as silent.
  EXPECT_EQ(phases, "ES--E-");
  EXPECT_TRUE(world.Contacts().empty());
}

TEST_F(PhysicsWorldContacts, ChangingTriggerFlagExitsOneKindAndEntersTheOther) {
  const BodyId crate = world.CreateBody(Box({0, 0.25f, 0}, {0.25f, 0.25f, 0.25f}, BodyKind::Dynamic));
  for (int i = 0; i < 10; ++i) world.Step(kStep);
  ASSERT_EQ(PhaseOf(floor, crate, false), 'S');
  world.SetTrigger(crate, true);
  world.Step(kStep);
  // Solid and trigger contacts are separate kinds, so one step ends the first and starts the
  // second for the same pair. Exit comes first, and each report carries the flag of its own kind.
  ASSERT_EQ(world.Contacts().size(), 2u);
  EXPECT_EQ(world.Contacts()[0], (ContactReport{ContactPhase::Exit, false, floor, crate}));
  EXPECT_EQ(world.Contacts()[1], (ContactReport{ContactPhase::Enter, true, floor, crate}));
  // As a trigger it no longer rests on the floor.
  for (int i = 0; i < 30; ++i) world.Step(kStep);
  EXPECT_LT(world.GetPose(crate).position.y, 0);
}

TEST_F(PhysicsWorldContacts, GrowingAndShrinkingASphereReevaluatesItsOverlaps) {
  const BodyId pickup = world.CreateBody(Trigger(Sphere({0, 1, 0}, 0.5f, BodyKind::Kinematic)));
  const BodyId crate = world.CreateBody(Box({2, 0.5f, 0}, {0.25f, 0.25f, 0.25f}));
  std::string phases;
  auto step = [&] {
    world.Step(kStep);
    phases += PhaseOf(pickup, crate, true);
  };
  step();
  // The crate's near face is at x = 1.75, out of reach for radii 0.5 and 1.0 but not for 2.5.
  // Neither body moves, so the resize alone has to bring about E and X.
  world.SetSphereRadius(pickup, 2.5f);
  step();
  step();
  world.SetSphereRadius(pickup, 1.0f);
  step();
  step();
  EXPECT_EQ(phases, "-ESX-");
}

TEST_F(PhysicsWorldContacts, LayerMasksMustAcceptEachOtherBothWays) {
  struct Case {
    std::uint32_t zoneMask;
    std::uint32_t botLayer;
    std::uint32_t botMask;
    bool meets;
  };
  const std::uint32_t zoneLayer = 5;
  // A pair meets only if each mask holds the bit of the other's layer. In the third case the
  // zone's mask lacks bit 3, the bot's layer; in the fourth the bot's mask lacks bit 5. The last
  // case tries the highest bit, 31.
  for (const Case& c :
       {Case{kAllLayers, 3, kAllLayers, true}, Case{1u << 3, 3, 1u << zoneLayer, true},
        Case{~(1u << 3), 3, kAllLayers, false}, Case{kAllLayers, 3, ~(1u << zoneLayer), false},
        Case{1u << 31, 31, kAllLayers, true}}) {
    SCOPED_TRACE(testing::Message() << c.zoneMask << " " << c.botLayer << " " << c.botMask);
    PhysicsWorld fresh;
    BodyDesc zoneDesc = Trigger(Box({0, 1, 0}, {1, 1, 1}));
    zoneDesc.layer = zoneLayer;
    zoneDesc.mask = c.zoneMask;
    BodyDesc botDesc = Character({0, 0, 0}, BodyKind::Kinematic);
    botDesc.layer = c.botLayer;
    botDesc.mask = c.botMask;
    fresh.CreateBody(zoneDesc);
    fresh.CreateBody(botDesc);
    fresh.Step(kStep);
    EXPECT_EQ(fresh.Contacts().size(), c.meets ? 1u : 0u);
  }
}

TEST_F(PhysicsWorldContacts, ChangingTheFilterTakesEffectAtTheNextStep) {
  const BodyId zone = world.CreateBody(Trigger(Box({0, 1, 0}, {1, 1, 1})));
  const BodyId bot = world.CreateBody(Character({0, 0, 0}, BodyKind::Kinematic));
  world.Step(kStep);
  world.SetCollisionFilter(bot, 2, ~(1u << 0));
  world.Step(kStep);
  // Unlike disabling, a filter that no longer lets the pair meet ends the overlap with an Exit.
  EXPECT_EQ(PhaseOf(zone, bot, true), 'X');
}

TEST_F(PhysicsWorldContacts, ReportsComeOncePerPairInIdOrder) {
  const BodyId zone = world.CreateBody(Trigger(Box({0, 1, 0}, {3, 1, 3})));
  BodyDesc table;
  table.kind = BodyKind::Kinematic;
  table.shape.kind = ShapeKind::Compound;
  // All three parts lie inside the zone, yet the pair must give one report, not three.
  for (float x : {-0.5f, 0.0f, 0.5f}) table.parts.push_back({Shape::Box({0.2f, 0.2f, 0.2f}), {x, 0, 0}});
  table.pose.position = {0, 1, 0};
  const BodyId furniture = world.CreateBody(table);
  const BodyId bot = world.CreateBody(Character({1, 0, 1}, BodyKind::Kinematic));
  world.Step(kStep);
  ASSERT_EQ(world.Contacts().size(), 2u);
  for (const ContactReport& report : world.Contacts()) EXPECT_EQ(report.phase, ContactPhase::Enter);
  // The furniture was created before the bot, so its pair is listed first; the zone, older than
  // both, is the lower id in each.
  EXPECT_EQ(world.Contacts()[0].b, furniture);
  EXPECT_EQ(world.Contacts()[1].b, bot);
  EXPECT_EQ(world.Contacts()[0].a, zone);
}

}  // namespace engine
