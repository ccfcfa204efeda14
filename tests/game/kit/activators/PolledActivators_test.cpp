/*
 * Checks activators that test a condition as the world is stepped: distance, elapsed time, keys
 * and touches. The tests share one shape: a Probe is wired to an activator's action list inside
 * the setup callback, the world is stepped, and the probe's hits are compared with the firings
 * expected. Input is set on the engine's Input system between steps, so a change shows only after
 * the next step. The two tests with panels take their world and input from UiFixture, because they
 * need real interface elements under the pointer.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageView.h"
#include "game/kit/activators/DistanceActivator.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/activators/PressActivators.h"
#include "support/UiFixture.h"

namespace {

using kit_test::Probe;
using kit_test::StepFor;
using kit_test::Wire;

// The three lists have separate probes, so a firing through one list cannot be mistaken for a
// firing through another. Interact.activate belongs to entering, and the two state lists split
// entering from leaving.
TEST(DistanceActivator, FiresOncePerEntryAndRunsTheStateListsTheWrongWayRound) {
  engine::World world;
  auto& fired = world.CreateObject("fired").AddComponent<Probe>();
  auto& on = world.CreateObject("on").AddComponent<Probe>();
  auto& off = world.CreateObject("off").AddComponent<Probe>();
  engine::Object& walker = world.CreateObject("walker");
  walker.transform().SetPosition({10, 0, 0});
  auto& activator = world.CreateObject("activator").AddComponent<game::DistanceActivator>([&](auto& made) {
    made.ActivateDistance = 2;
    Wire(made.Interact.activate, fired, "Hit");
    Wire(made.OnStateOn.activate, on, "Hit");
    Wire(made.OnStateOff.activate, off, "Hit");
  });
  StepFor(world, 0.1);
  EXPECT_EQ(fired.hits, 0) << "no target yet: nothing is tested";
  activator.SetTarget(&walker.transform());
  // Positions 1 and 5 lie on either side of the distance of 2. The walker stays 0.2 seconds at
  // each, long enough for several polls, so exactly two hits after two rounds show that firing
  // happens on the change and not on each poll in range.
  for (int round = 0; round < 2; ++round) {
    walker.transform().SetPosition({1, 0, 0});
    StepFor(world, 0.2);
    walker.transform().SetPosition({5, 0, 0});
    StepFor(world, 0.2);
  }
  EXPECT_EQ(fired.hits, 2);
  EXPECT_EQ(off.hits, 2) << "entering runs OnStateOff";
  EXPECT_EQ(on.hits, 2) << "leaving runs OnStateOn";

  walker.transform().SetPosition({1, 0, 0});
  StepFor(world, 0.1);
  EXPECT_TRUE(activator.activated());
  // The walker is destroyed while in range, so the next poll meets a target that no longer exists.
  // Its third entry, just above, accounts for the third hit; the loss itself must add none.
  world.DestroyImmediate(walker);
  StepFor(world, 0.1);
  EXPECT_TRUE(activator.activated()) << "a destroyed target leaves the state as it was";
  EXPECT_EQ(fired.hits, 3);
}

TEST(DistanceActivator, ConstantlyFiresInRangeAndTheOldFormFiresOnceUntilRestarted) {
  engine::World world;
  auto& constantFired = world.CreateObject("constantFired").AddComponent<Probe>();
  auto& oldFired = world.CreateObject("oldFired").AddComponent<Probe>();
  engine::Object& walker = world.CreateObject("walker");
  // The walker and both activators stay at their default position, so the target is in range from
  // the first poll and nobody has to move.
  world.CreateObject("constant").AddComponent<game::DistanceActivator>([&](auto& made) {
    made.ActivateDistance = 2;
    made.ConstantActivate = true;
    made.target = &walker.transform();
    Wire(made.Interact.activate, constantFired, "Hit");
  });
  auto& interact = world.CreateObject("interact").AddComponent<game::Interact>([&](auto& made) {
    Wire(made.Events, oldFired, "Hit");
  });
  auto& old = world.CreateObject("old").AddComponent<game::OldDistanceActivator>([&](auto& made) {
    made.ActivateDistance = 2;
    made.OneTime = true;
  });
  old.SetTarget(&walker.transform());
  old.SetInteract(&interact);
  StepFor(world, 0.2);
  // At one poll per 0.02 seconds, 0.2 seconds give about ten firings; the bound of 9 leaves one
  // poll of slack.
  EXPECT_GE(constantFired.hits, 9);
  EXPECT_EQ(oldFired.hits, 1);
  // The walker has not moved, so the second hit comes from Restart alone: a OneTime activator that
  // is rearmed fires again for a target already inside, without a new entry.
  old.Restart();
  StepFor(world, 0.2);
  EXPECT_EQ(oldFired.hits, 2);
}

TEST(TimeDelayActivator, FiresOnceTheDelayAfterItIsArmed) {
  engine::World world;
  auto& fired = world.CreateObject("fired").AddComponent<Probe>();
  auto& activator = world.CreateObject("delay").AddComponent<game::TimeDelayActivator>([&](auto& made) {
    made.activateDelay = 3;
    Wire(made.Interact.activate, fired, "Hit");
  });
  // Ten seconds are more than three delays, which shows that the delay does not run from creation
  // but from SetActive.
  StepFor(world, 10);
  EXPECT_EQ(fired.hits, 0);
  activator.SetActive(true);
  // The clock already stands near 10 when the activator is armed. The loop's limit of 20 therefore
  // leaves about ten seconds, and a firing that never comes fails the test instead of hanging it.
  double armed = world.time.time;
  while (fired.hits == 0 && world.time.time < 20) world.Step(0.02f);
  EXPECT_GE(world.time.time, armed + 3);
  EXPECT_LT(world.time.time, armed + 3.1);
  // Five more seconds outlast another delay of 3, so an activator that rearmed itself would show a
  // second hit here.
  StepFor(world, 5);
  EXPECT_EQ(fired.hits, 1);
}

TEST(KeyPressActivator, FollowsThePressTypeOfItsKey) {
  struct Case {
    game::pressType type;
    int firings;
  };
  for (Case c : {Case{game::pressType::GetDown, 1}, Case{game::pressType::GetUp, 1},
                 Case{game::pressType::GetKey, 5}}) {
    // A new world per case keeps key state and hits from carrying over to the next press type.
    engine::World world;
    auto& fired = world.CreateObject("fired").AddComponent<Probe>();
    world.CreateObject("keys").AddComponent<game::KeyPressActivator>([&](auto& made) {
      made.UpdateType = game::updateType::Frame;
      made.Key = "E";
      made.PressType = c.type;
      Wire(made.Interact.activate, fired, "Hit");
    });
    auto& input = world.GetSystem<engine::Input>();
    input.KeyDown("E");
    // The key is held for five frames and then released for five. GetDown fires in the first held
    // frame, GetUp once after the release, and GetKey in the five held frames but in none of the
    // released ones, hence 1, 1 and 5.
    for (int i = 0; i < 5; ++i) world.Step(0.02f);
    input.KeyUp("E");
    for (int i = 0; i < 5; ++i) world.Step(0.02f);
    EXPECT_EQ(fired.hits, c.firings) << static_cast<int>(c.type);
  }
}

TEST(ScreenTouchActivator, WithTheInterfaceTestOnAHandheldWithoutTouchesNothingFires) {
  engine::World world;
  auto& fired = world.CreateObject("fired").AddComponent<Probe>();
  world.CreateObject("touch").AddComponent<game::ScreenTouchActivator>([&](auto& made) {
    made.UpdateType = game::updateType::Frame;
    made.ChechUI = true;
    made.AnyTouch = true;
    Wire(made.Interact.activate, fired, "Hit");
  });
  auto& input = world.GetSystem<engine::Input>();
  input.handheld = true;
  // With no finger down, these polls have no touch position to test against the interface and must
  // end without firing.
  StepFor(world, 0.1);
  EXPECT_EQ(fired.hits, 0);
  input.Press({500, 900}, 1);
  world.Step(0.02f);
  EXPECT_EQ(fired.hits, 1) << "no interface under the finger";
}

TEST(KeyPressActivator, WithTheInterfaceTestIgnoresThePointerOverAnElement) {
  support::UiFixture screen;
  auto& fired = screen.world.CreateObject("fired").AddComponent<Probe>();
  // Key and PressType keep their defaults. The test relies on those being the space key and a type
  // that fires while the key is held, since the key goes down once and the hit is expected a frame
  // later.
  screen.world.CreateObject("keys").AddComponent<game::KeyPressActivator>([&](auto& made) {
    made.UpdateType = game::updateType::Frame;
    made.ChechUI = true;
    Wire(made.Interact.activate, fired, "Hit");
  });
  // The panel is centred at design point 540, 960 and is 400 wide and high, so it spans 340 to 740
  // across and 760 to 1160 down. The later point 100, 100 lies well outside it.
  screen.Panel("panel", {0.5f, 0.5f}, {400, 400});
  screen.Step();
  screen.input.Move(screen.ToScreen({540, 960}));
  screen.input.KeyDown("Space");
  screen.Step();
  EXPECT_EQ(fired.hits, 0);
  screen.input.Move(screen.ToScreen({100, 100}));
  screen.Step();
  EXPECT_EQ(fired.hits, 1);
}

TEST(KeyPressActivator, WithACanvasToTestOnlyItsElementsOnTheInterfaceLayerBlockThePress) {
  support::UiFixture screen;
  constexpr int kUiLayer = 5;
  screen.world.SetLayerName(kUiLayer, "UI");
  auto& fired = screen.world.CreateObject("fired").AddComponent<Probe>();
  auto& keys = screen.world.CreateObject("keys").AddComponent<game::KeyPressActivator>([&](auto& made) {
    made.UpdateType = game::updateType::Frame;
    made.ChechUI = true;
    made.UICanvas = screen.canvas;
    Wire(made.Interact.activate, fired, "Hit");
  });
  screen.Panel("blocking", {0.5f, 0.5f}, {200, 200}).object().layer = kUiLayer;
  screen.Panel("decoration", {0.1f, 0.5f}, {200, 200});
  auto& other = screen.world.CreateObject("other").AddComponent<engine::Canvas>();
  other.sortOrder = 1;
  // This panel is on the interface layer too, so only its belonging to another canvas can let the
  // press through.
  screen.Panel("elsewhere", {0.9f, 0.5f}, {200, 200}, {}, &other.object()).object().layer = kUiLayer;
  // The event data is empty until a poll first tests the pointer; the loop below relies on it
  // being filled by then.
  EXPECT_FALSE(keys.PointerEventData.has_value());
  screen.Step();
  screen.input.KeyDown("Space");

  struct Case {
    const char* what;
    glm::vec2 design;
    bool fires;
  };
  // The points are the panel centres on a design 1080 wide: 0.5, 0.1 and 0.9 of it give 540, 108
  // and 972. Panels 200 wide leave gaps between them, so each point meets a single panel.
  const Case cases[] = {
      {"an element of the canvas on the interface layer", {540, 960}, false},
      {"an element of the canvas on another layer", {108, 960}, true},
      {"an element of another canvas", {972, 960}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The space key stays down through all cases, so hits pile up and only the difference over one
    // step tells whether this case fired.
    int before = fired.hits;
    glm::vec2 pointer = screen.ToScreen(c.design);
    screen.input.Move(pointer);
    screen.Step();
    EXPECT_EQ(fired.hits - before, c.fires ? 1 : 0);
    ASSERT_TRUE(keys.PointerEventData.has_value());
    EXPECT_EQ(keys.PointerEventData->position, pointer);
    EXPECT_EQ(keys.screanPos, engine::Vec3(pointer, 0));
  }

  // Without a canvas every element blocks.
  keys.UICanvas = nullptr;
  int before = fired.hits;
  // This is the point over the decoration panel, which let the press through while a canvas was
  // set.
  screen.input.Move(screen.ToScreen({108, 960}));
  screen.Step();
  EXPECT_EQ(fired.hits, before);
}

}  // namespace
