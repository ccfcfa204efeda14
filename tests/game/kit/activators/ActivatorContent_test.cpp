/*
 * Builds a progress pad entirely from authored content and checks that its parts work together
 * once instantiated. The template holds a progress counter, a stay zone that ticks it and an enter
 * and exit detector, linked by authored calls that name object, component and operation. The test
 * first checks that tags and enum names were read correctly, then puts a tagged player in the zone
 * and advances game time to see the delay hold back the first tick and allow the next.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/kit/activators/ActivatorTypes.h"
#include "game/kit/activators/OnEnter_ExitActivator.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/activators/StayActivators.h"
#include "game/kit/tags/Tags.h"
#include "support/TempContent.h"

namespace {

TEST(ActivatorContent, AnAuthoredPadIsTickedByItsZoneThroughTheTransformOverloadOfAdd) {
  engine::World world;
  // Templates refer to component types by name, so the types are registered before anything is
  // instantiated.
  world.types.Add<engine::Component>().Add<engine::Object>();
  game::RegisterActivatorTypes(world.types);
  support::TempContent content;
  content.Write("Tags/Player", {{"type", "Tag"}, {"ItemType", 3}});
  // The call has no argument of its own. Being carried, it passes on what the zone raises, the
  // visitor's transform, and that selects the transform overload of Add.
  nlohmann::json tick = {
      {"target", "Pad"}, {"component", "ProgressActivator"}, {"call", "Add"}, {"carried", true}};
  nlohmann::json leave = {
      {"target", "Pad"}, {"component", "ProgressActivator"}, {"call", "PlayerExit"}, {"carried", true}};
  content.Write("Pads/Pad", {{"object",
                              {{"name", "Pad"},
                               {"components",
                                {{{"type", "ProgressActivator"}, {"MaxCapacity", 3}, {"AutoReset", true}},
                                 {{"type", "OnTriggerStayActivator"},
                                  {"StayActivateTimeDelay", 0.5},
                                  {"CheckTags", {{{"tags", {"Tags/Player"}}, {"OnActivate", {tick}}}}}},
                                 {{"type", "OnEnter_ExitActivator"},
                                  {"DetectionType", "trigger"},
                                  {"trigerType", "FirstOnly"},
                                  {"ExitTags", {{{"tags", {"Tags/Player"}}, {"OnActivate", {leave}}}}}}}}}}});
  engine::Assets assets(world, content.root());
  engine::Object* pad = assets.Instantiate("Pads/Pad", nullptr);
  ASSERT_NE(pad, nullptr);

  auto* zone = pad->GetComponent<game::OnTriggerStayActivator>();
  ASSERT_EQ(zone->CheckTags.size(), 1u);
  ASSERT_EQ(zone->CheckTags[0].tags.size(), 1u);
  EXPECT_EQ(zone->CheckTags[0].tags[0]->Name(), "Player") << "a tag is named by its asset";
  EXPECT_EQ(zone->CheckTags[0].tags[0]->ItemType, 3);
  auto* doors = pad->GetComponent<game::OnEnter_ExitActivator>();
  EXPECT_EQ(doors->DetectionType, game::CollisitonType::trigger);
  EXPECT_EQ(doors->trigerType, game::TriggerType::FirstOnly);

  engine::Object& player = world.CreateObject("player");
  // The player's tag is loaded from the same asset path that the zone's list names, which is what
  // lets the zone recognise the player.
  player.AddComponent<game::Tags>().AddTag(assets.Load<game::Tag>("Tags/Player"));
  // No game time has passed yet, so the 0.5 s delay has not run out and this stay must not tick
  // the pad.
  zone->OnTriggerStay(player.transform());
  EXPECT_EQ(pad->GetComponent<game::ProgressActivator>()->capacity(), 0u)
      << "the delay counts from game time 0";
  // 30 frames of 0.02 s make 0.6 s, just past the 0.5 s delay.
  for (int i = 0; i < 30; ++i) world.Step(0.02f);
  zone->OnTriggerStay(player.transform());
  auto* progress = pad->GetComponent<game::ProgressActivator>();
  // One tick only, well below the capacity of 3, so the automatic reset does not come into play.
  EXPECT_EQ(progress->capacity(), 1u);
  EXPECT_EQ(progress->MaxCapacity, 3u);
  EXPECT_TRUE(progress->AutoReset);
}

}  // namespace
