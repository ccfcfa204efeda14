/*
 * Writes a dispenser as JSON content, instantiates it through Assets and checks that its parts
 * find each other. A worker starts the named work, whose action calls Activate on the spawner of
 * the same object, and the spawner drops a crate at the chute. Types are registered, both
 * templates written and Assets bound before the dispenser is made.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/kit/actions/ActionTypes.h"
#include "game/kit/actions/HideActions.h"
#include "game/kit/actions/SceneLoaders.h"
#include "game/kit/actions/Spawner.h"
#include "game/kit/actions/Work.h"
#include "support/TempContent.h"

namespace game {
namespace {

using nlohmann::json;

/// A dispenser authored as content: a work point whose named step makes the spawner drop a
/// crate at a child point.
json Dispenser() {
  // The spawn point is a path that begins with the name of the dispenser itself, not with its
  // child.
  json spawner = {{"type", "MultipleSpawner"},
                  {"spawnPoint", "Dispenser/Chute"},
                  {"spawnObjects",
                   {{"DontSpawnSameInRow", false},
                    {"objects", {{{"template", "Props/Crate"}, {"probability", 2}, {"isUnlocked", true}}}}}}};
  // Target, component and method are plain text, so renaming one of them in code is not caught by
  // the compiler.
  json work = {
      {"type", "Work"},
      {"actions",
       {{{"name", "Drop"},
         {"action", {{{"target", "Dispenser"}, {"component", "MultipleSpawner"}, {"call", "Activate"}}}}}}}};
  json loader = {{"type", "NextSceneLoader"}, {"LastSceneLoadType", "LoadLast"}, {"FirstSceneIndex", 2}};
  json chute = {{"name", "Chute"}, {"position", {0, 0, 2}}};
  json sign = {{"name", "Sign"}, {"components", {{{"type", "HideOnStart"}, {"method", "Start"}}}}};
  return {{"object",
           {{"name", "Dispenser"}, {"components", {spawner, work, loader}}, {"children", {chute, sign}}}}};
}

TEST(ActionContent, AuthoredActionsLoadAndWireTogether) {
  engine::World world;
  RegisterActionTypes(world.types);
  support::TempContent content;
  content.Write("Props/Crate", {{"object", {{"name", "Crate"}}}});
  content.Write("Props/Dispenser", Dispenser());
  engine::Assets assets(world, content.root());
  world.services.Bind<engine::Assets>(&assets);

  engine::Object* dispenser = assets.Instantiate("Props/Dispenser");
  ASSERT_NE(dispenser, nullptr);
  auto* loader = dispenser->GetComponent<NextSceneLoader>();
  EXPECT_EQ(loader->LastSceneLoadType, LastScene::LoadLast);
  EXPECT_EQ(loader->FirstSceneIndex, 2u);
  auto* spawner = dispenser->GetComponent<MultipleSpawner>();
  ASSERT_EQ(spawner->spawnObjects.objects.size(), 1u);
  EXPECT_EQ(spawner->spawnObjects.objects[0].probability, 2);

  engine::Object& worker = world.CreateObject("worker");
  auto& hands = worker.AddComponent<Worker>();
  std::vector<engine::Vec3> drops;
  spawner->AfterSpawn.Add([&](engine::Object* crate) { drops.push_back(crate->transform().position()); });
  // The content says "Drop"; the lower-case name must find it all the same.
  hands.SetNameForAction("drop");
  hands.StartWorkWithName(&dispenser->transform());
  // No step has run since the work began, so the drop happened within that call. The assertion
  // also guards the read of drops[0].
  ASSERT_EQ(drops.size(), 1u);
  // The dispenser stands at the origin, so the chute's local position is also its world position.
  EXPECT_NEAR(glm::distance(drops[0], engine::Vec3(0, 0, 2)), 0.0f, 1e-5f) << "at the authored chute";

  engine::Transform* sign = dispenser->transform().Find("Sign");
  ASSERT_NE(sign, nullptr);
  // The sign hides at Start, which comes with this first step and not with instantiation.
  world.Step(0.02f);
  EXPECT_FALSE(sign->object().activeSelf());
}

}  // namespace
}  // namespace game
