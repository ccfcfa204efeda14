/*
 * Loads components from JSON templates written to a temporary content folder, then plays them to
 * see that the authored values and references work. The coin's jump, its completion call and its
 * named references all come from one record, and a second template differs only in an unknown ease
 * name. A separate test turns a plate towards a target set in code.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/kit/helpers/DOJump.h"
#include "game/kit/helpers/HelperTypes.h"
#include "game/kit/helpers/LookAtObjectScript.h"
#include "game/kit/helpers/MovementsProvider.h"
#include "game/kit/helpers/ObjectReferenceManager.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"

namespace game {
namespace {

using nlohmann::json;

/// A coin that jumps by an authored record and, on landing, moves its sign onto a spot.
json CoinTemplate(const char* ease) {
  // The completion call is plain data: the object's path starting at the template's root, the
  // component on it, the method name and the argument. Here it moves the sign to the spot.
  json jump = {{"type", "DOJump"},
               {"TO", {0, 0, 2}},
               {"Relative", true},
               {"jumpValues", {{"duration", 0.2}, {"ease", ease}, {"jumpPower", 0.5}, {"numJumps", 2}}},
               {"OnComplete",
                {{{"target", "Coin/Sign"},
                  {"component", "MovementsProvider"},
                  {"call", "SetPos"},
                  {"arg", {{"object", "Coin/Spot"}}}}}}};
  // Each entry pairs a lookup name with an object path. No component type is stored, so the caller
  // chooses it at lookup.
  json registry = {
      {"type", "ObjectReferenceManager"},
      {"references", {{{"Name", "jump"}, {"Script", "Coin"}}, {{"Name", "sign"}, {"Script", "Coin/Sign"}}}}};
  json sign = {{"name", "Sign"}, {"components", {{{"type", "MovementsProvider"}}}}};
  json spot = {{"name", "Spot"}, {"position", {5, 0, 0}}};
  return {{"object", {{"name", "Coin"}, {"components", {jump, registry}}, {"children", {sign, spot}}}}};
}

TEST(AuthoredHelpersTest, TweenRecordsEasesAndRegistriesLoadFromContent) {
  engine::World world;
  RegisterHelperTypes(world.types);
  support::TempContent content;
  content.Write("Props/Coin", CoinTemplate("OutBack"));
  content.Write("Props/BadCoin", CoinTemplate("Wobbly"));
  engine::Assets assets(world, content.root());
  world.services.Bind<engine::Assets>(&assets);

  engine::Object* coin = assets.Instantiate("Props/Coin");
  ASSERT_NE(coin, nullptr);
  auto* jump = coin->GetComponent<ObjectReferenceManager>()->FindScriptByKey<DOJump>("jump");
  ASSERT_NE(jump, nullptr);
  // An entry names an object; the component asked for is found on it.
  auto& registry = *coin->GetComponent<ObjectReferenceManager>();
  EXPECT_EQ(registry.FindScriptByKey<ObjectReferenceManager>("jump"), &registry);
  EXPECT_NE(registry.FindScriptByKey<MovementsProvider>("sign"), nullptr);
  // The sign carries only a MovementsProvider, so asking for another type under its name gives
  // null.
  EXPECT_EQ(registry.FindScriptByKey<DOJump>("sign"), nullptr);
  EXPECT_EQ(jump->jumpValues.ease, engine::Ease::OutBack);
  EXPECT_EQ(jump->jumpValues.numJumps, 2);
  EXPECT_FLOAT_EQ(jump->jumpValues.duration, 0.2f);

  jump->PlayForward();
  // Twenty steps make 0.4 s, twice the authored duration, so the jump and its completion call are
  // both over.
  for (int i = 0; i < 20; ++i) world.Step(0.02f);
  EXPECT_LT(glm::length(coin->transform().position() - engine::Vec3(0, 0, 2)), 1e-4f);
  // The spot is a child at (5, 0, 0), so once the coin has landed at z = 2 its world place is (5,
  // 0, 2), and the sign must be there.
  EXPECT_LT(glm::length(coin->transform().Find("Sign")->position() - engine::Vec3(5, 0, 2)), 1e-4f);

  // Announced before the load: a wrong ease name is reported as an error while the template is
  // read.
  support::ExpectLog::Error("expected the name of an ease");
  assets.Instantiate("Props/BadCoin");
}

TEST(AuthoredHelpersTest, LookAtTurnsTowardsTheTargetWithLockedAxesKept) {
  engine::World world;
  engine::Object& camera = world.CreateObject("Camera");
  camera.transform().SetPosition({0, 10, 10});
  auto& plate = world.CreateObject("Plate").AddComponent<LookAtObjectScript>([&](LookAtObjectScript& made) {
    made.Target = &camera.transform();
    made.LockY = true;
  });
  // Stepped by hand. The camera lies at (0, 10, 10) from the plate; without the height that leaves
  // (0, 0, 10), which is +z.
  plate.PhysicsStep(0.02f);
  // Height locked: the plate turns only round y, towards +z.
  EXPECT_LT(glm::length(plate.transform().forward() - engine::Vec3(0, 0, 1)), 1e-4f);
  world.Destroy(camera);
  // One world step after the destruction, so the target is gone before the plate is stepped again.
  world.Step(0.02f);
  plate.PhysicsStep(0.02f);  // a gone target leaves the plate as it is
  EXPECT_LT(glm::length(plate.transform().forward() - engine::Vec3(0, 0, 1)), 1e-4f);
}

}  // namespace
}  // namespace game
