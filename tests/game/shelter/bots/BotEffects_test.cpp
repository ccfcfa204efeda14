/*
 * Tests three components of the shelter's bots, each in a small world built by hand: the blinking
 * of a body hit by a taser, the pad that frees a stunned bot by filling up, and the choice of
 * clothing meshes. Objects and references are wired in code, and the world is stepped in small
 * fixed frames where the effect depends on time.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/shelter/bots/BotDresUp.h"
#include "game/shelter/bots/HealController.h"
#include "game/shelter/bots/TaserImpact.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

TEST(TaserImpactTest, TheBodyBlinksBetweenItsOwnAndTheImpactColourUntilTheImpactEnds) {
  engine::World world;
  world.types.Add<TaserImpact>().Add<engine::MeshRenderer>();
  engine::Object& hobo = world.CreateObject("Hobo");
  engine::Object& skin = world.CreateObject("Skin", &hobo.transform());
  auto& body = world.CreateObject("Body", &skin.transform()).AddComponent<engine::MeshRenderer>();
  auto& head = world.CreateObject("Head", &skin.transform()).AddComponent<engine::MeshRenderer>();
  auto& impact = hobo.AddComponent<TaserImpact>();
  // The body's renderers are gathered from below this object when the impact starts. The head
  // hangs there too but is named separately, so it has a colour of its own to return to.
  impact.SkinParentObject = skin.transform();
  impact.HeadMeshRenderer = head;
  impact.DefaultSkinMaterial = {0.9f, 0.7f, 0.6f, 1};
  impact.DefaultHeadMaterial = {0.8f, 0.6f, 0.5f, 1};
  int started = 0;
  int ended = 0;
  impact.OnImpactStart.AddListener([&] { ++started; });
  impact.OnImpactEnd.AddListener([&] { ++ended; });

  impact.StartImpact();
  EXPECT_TRUE(impact.impacted);
  EXPECT_EQ(started, 1);
  ASSERT_EQ(impact.skinnedMeshRenderer.size(), 1u);  // the head is not part of the body
  std::vector<engine::Color> bodyColours;
  for (int frame = 0; frame < 30; ++frame) {
    // Stores a colour only when it differs from the last one, so the list holds the flips and not
    // the 30 frames.
    if (bodyColours.empty() || bodyColours.back() != body.tint) bodyColours.push_back(body.tint);
    world.Step(1.0f / 60);
  }
  // Half a second: the look flips every 0.1 s.
  EXPECT_GE(bodyColours.size(), 4u);
  EXPECT_NE(bodyColours[0], bodyColours[1]);
  // The third colour equals the first, which shows two looks taking turns.
  EXPECT_EQ(bodyColours[0], bodyColours[2]);

  impact.EndImpact("Sit");
  EXPECT_FALSE(impact.impacted);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(body.tint, impact.DefaultSkinMaterial);
  EXPECT_EQ(head.tint, impact.DefaultHeadMaterial);
  // Five flip intervals pass after the end; a blink still running would have changed the colour
  // again.
  world.Step(0.5f);
  EXPECT_EQ(body.tint, impact.DefaultSkinMaterial);
}

TEST(HealControllerTest, AnUntendedPadFillsByItselfAfterAMinute) {
  engine::World world;
  world.types.Add<HealController>().Add<ProgressActivator>();
  engine::Object& pad = world.CreateObject("Stun Pad");
  auto& progress = pad.AddComponent<ProgressActivator>();
  int freed = 0;
  progress.interact.activate.AddListener([&](engine::Transform*) { ++freed; });
  pad.AddComponent<HealController>();
  EXPECT_EQ(progress.MaxCapacityValue(), 600);
  // 59 * 50 steps of 0.02 s are 59 seconds, just short of the minute.
  for (int step = 0; step < 59 * 50; ++step) world.Step(0.02f);
  EXPECT_EQ(freed, 0);
  // Allows up to 16 more seconds, 75 in all, for the pad to fill, and stops at the first
  // activation.
  for (int step = 0; step < 16 * 50 && freed == 0; ++step) world.Step(0.02f);
  EXPECT_EQ(freed, 1);
}

TEST(BotDresUpTest, PartsTakeTheChosenMeshAndEmptyListsOrBadIndicesChangeNothing) {
  engine::World world;
  world.types.Add<BotDresUp>().Add<engine::MeshRenderer>();
  engine::Object& hobo = world.CreateObject("Hobo");
  auto& torso = world.CreateObject("Torso", &hobo.transform()).AddComponent<engine::MeshRenderer>();
  auto& legs = world.CreateObject("Legs", &hobo.transform()).AddComponent<engine::MeshRenderer>();
  auto& dress = hobo.AddComponent<BotDresUp>();
  dress.Torso = torso;
  dress.Legs = legs;
  auto coat = std::make_shared<engine::Model>();
  auto vest = std::make_shared<engine::Model>();
  dress.TorsoMeshes = {coat, vest};
  dress.SetTorso(1);
  EXPECT_EQ(torso.model, vest);
  // With two meshes the valid indices are 0 and 1, so 2 is just past the end and -1 just before
  // the start; both leave the vest on.
  dress.SetTorso(2);
  dress.SetTorso(-1);
  EXPECT_EQ(torso.model, vest);
  dress.SetFullRadom();  // no legs or heads to draw from, and no head at all
  EXPECT_EQ(legs.model, nullptr);
  // The draw is random, so either mesh of the list is accepted.
  EXPECT_TRUE(torso.model == coat || torso.model == vest);
}

}  // namespace
}  // namespace game
