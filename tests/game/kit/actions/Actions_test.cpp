/*
 * Tries the kit's action components in small worlds: scene loading, transform edits, hiding,
 * destroying, links, meshes and tweened scale. Settings are given either in a function passed to
 * AddComponent or by assignment afterwards; the first is needed where a component acts during its
 * creation, as HideOnStart can. Scene loads and queued destruction are checked after
 * FlushEndOfFrame. The scene tests share ThreeScenes, whose scenes differ only in name and build
 * order.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/kit/actions/ActionTypes.h"
#include "game/kit/actions/Destroyer.h"
#include "game/kit/actions/HideActions.h"
#include "game/kit/actions/MeshChanger.h"
#include "game/kit/actions/OpenURL.h"
#include "game/kit/actions/ScaleByTween.h"
#include "game/kit/actions/SceneLoaders.h"
#include "game/kit/actions/TransformActions.h"
#include "support/ExpectLog.h"
#include "support/FakeLinks.h"

namespace game {
namespace {

/// A world of three empty scenes, "A", "B" and "C", in that build order.
struct ThreeScenes {
  engine::World world;

  ThreeScenes() {
    RegisterActionTypes(world.types);
    world.buildList = {"A", "B", "C"};
    // Reports success without adding anything, so a scene loads although it has no content.
    world.SetSceneBuilder([](engine::World&, engine::Scene&) { return true; });
  }
  // Flushes the frame so that the requested scene is the active one when this returns.
  void Open(const char* name) {
    world.LoadScene(name);
    world.FlushEndOfFrame();
  }
  std::string Active() { return world.activeScene().name(); }
};

TEST(SceneLoaders, NextSceneFollowsTheBuildAndWrapsOrRepeatsAtTheEnd) {
  struct Case {
    const char* from;
    LastScene mode;
    unsigned first;
    const char* expected;
  };
  // The mode matters only at the end of the build: from B, LoadLast still moves on to C. From C,
  // LoadFirst goes to the given index, 1 for B or 0 for A, while LoadLast loads C again.
  for (const Case& c : {Case{"A", LastScene::LoadFirst, 1, "B"}, Case{"B", LastScene::LoadLast, 0, "C"},
                        Case{"C", LastScene::LoadFirst, 1, "B"}, Case{"C", LastScene::LoadFirst, 0, "A"},
                        Case{"C", LastScene::LoadLast, 0, "C"}}) {
    ThreeScenes scenes;
    scenes.Open(c.from);
    scenes.world.CreateObject("loader")
        .AddComponent<NextSceneLoader>([&](NextSceneLoader& made) {
          made.LastSceneLoadType = c.mode;
          made.FirstSceneIndex = c.first;
        })
        .Activate();
    scenes.world.FlushEndOfFrame();
    EXPECT_EQ(scenes.Active(), c.expected) << "from " << c.from;
  }
}

TEST(SceneLoaders, ReloadAndLoadByNameSkipUnknownNames) {
  ThreeScenes scenes;
  scenes.Open("B");
  engine::Object* marker = &scenes.world.CreateObject("marker");
  // The handle turns empty when its object is destroyed, which a plain pointer could not show. The
  // name "B" alone would look the same with no reload at all.
  engine::Handle<engine::Object> kept(marker);
  scenes.world.CreateObject("reload").AddComponent<ReloadScene>().Activate();
  scenes.world.FlushEndOfFrame();
  EXPECT_EQ(scenes.Active(), "B");
  EXPECT_FALSE(kept) << "the scene was built again";

  // The failed loads leave the scene standing, so byName stays usable for the later call; once C
  // is loaded it must not be touched.
  auto& byName = scenes.world.CreateObject("byName").AddComponent<LoadSceneByName>(
      [](LoadSceneByName& made) { made.nextSceneName = "Nowhere"; });
  byName.LoadNextScene();
  byName.LoadNextScene("");
  scenes.world.FlushEndOfFrame();
  EXPECT_EQ(scenes.Active(), "B") << "unknown names load nothing and report nothing";
  byName.LoadNextScene("C");
  scenes.world.FlushEndOfFrame();
  EXPECT_EQ(scenes.Active(), "C");
}

TEST(TransformActions, EachAxisOperationTouchesOnlyItsAxis) {
  engine::World world;
  engine::Object& parent = world.CreateObject("parent");
  // Moves the parent off the origin so that world and local x differ by 10; a mix-up of the two
  // would otherwise go unseen.
  parent.transform().SetPosition({10, 0, 0});
  auto& actions = world.CreateObject("moved", &parent.transform()).AddComponent<TransformActions>();
  engine::Transform& place = actions.transform();

  place.SetEulerAngles({10, 20, 30});
  actions.Rot_SetY(90);
  engine::Vec3 angles = place.eulerAngles();
  EXPECT_NEAR(angles.x, 10, 1e-3f);
  EXPECT_NEAR(angles.y, 90, 1e-3f);
  EXPECT_NEAR(angles.z, 30, 1e-3f);

  actions.Pos_SetX(4);
  EXPECT_NEAR(place.position().x, 4, 1e-5f);
  EXPECT_NEAR(place.localPosition().x, -6, 1e-5f) << "world x under a moved parent";
  // Adds to the world position: 4 becomes 5, which is -5 in the parent's space.
  actions.Pos_MoveX(1);
  EXPECT_NEAR(place.position().x, 5, 1e-5f);
  actions.Pos_SetLocalZ(2);
  EXPECT_NEAR(place.localPosition().z, 2, 1e-5f);
  EXPECT_NEAR(place.localPosition().x, -5, 1e-5f);
  actions.Scale_SetLocalY(3);
  EXPECT_EQ(place.localScale(), engine::Vec3(1, 3, 1));

  // The angle about z is random, so only x and y can be checked, over many turns. The wider
  // tolerance leaves room for rounding that builds up in repeated angle conversions.
  for (int i = 0; i < 50; ++i) {
    actions.Rot_Random_Z();
    engine::Vec3 turned = place.localEulerAngles();
    EXPECT_NEAR(turned.x, 10, 1e-2f);
    EXPECT_NEAR(turned.y, 90, 1e-2f);
  }
}

TEST(HideActions, HideOnStartHidesAtTheChosenStepOnlyWhenEnabled) {
  engine::World world;
  // With the default method the object is already inactive when AddComponent returns.
  auto& early = world.CreateObject("early").AddComponent<HideOnStart>();
  auto& late = world.CreateObject("late").AddComponent<HideOnStart>(
      [](HideOnStart& made) { made.method = StartMethod::Start; });
  // Disabled inside the setup function, because afterwards would be too late to stop the default
  // method.
  auto& off =
      world.CreateObject("off").AddComponent<HideOnStart>([](HideOnStart& made) { made.SetEnabled(false); });
  EXPECT_FALSE(early.object().activeSelf()) << "hidden during its creation";
  EXPECT_TRUE(late.object().activeSelf());
  world.Step(0.02f);
  EXPECT_FALSE(late.object().activeSelf()) << "hidden before its first frame";
  EXPECT_TRUE(off.object().activeSelf());
}

TEST(HideActions, HideAndShowSkipObjectsThatAreGone) {
  engine::World world;
  engine::Object& a = world.CreateObject("a");
  engine::Object& b = world.CreateObject("b");
  auto& hide = world.CreateObject("hider").AddComponent<HideListOfObjects>();
  hide.objectsToHide = {&a, &b, nullptr};
  // Destroyed after it was listed, so Hide and Show meet a gone object as well as a null entry.
  world.DestroyImmediate(a);
  hide.Hide();
  EXPECT_FALSE(b.activeSelf());
  hide.Show();
  EXPECT_TRUE(b.activeSelf());

  auto& destroyer = world.CreateObject("destroyer").AddComponent<Destroyer>();
  destroyer.ListToDestroy = {&b, nullptr};
  engine::Handle<engine::Object> watched(&b);
  destroyer.DestroyList();
  // The destruction is complete only at the end of the frame, so the handle is checked after this.
  world.FlushEndOfFrame();
  EXPECT_FALSE(watched);
}

TEST(OpenURL, OpensOnlyGivenAddresses) {
  engine::World world;
  support::FakeLinks links;
  world.services.Bind<support::FakeLinks, engine::ILinks>(&links);
  auto& open = world.CreateObject("link").AddComponent<OpenURL>();
  // The empty address must not reach the links at all, as the list below holds only the second
  // one.
  open.Open_URL("");
  open.Open_URL("https://example.org/privacy");
  EXPECT_EQ(links.Opened(), (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST(MeshChanger, SetsOnlyListedShapes) {
  engine::World world;
  auto& renderer = world.CreateObject("box").AddComponent<engine::MeshRenderer>();
  auto& changer = world.CreateObject("changer").AddComponent<MeshChanger>();
  // Neither a renderer nor any mesh is set yet; both calls must simply do nothing.
  changer.SetMesh(0);
  changer.SetRandomMesh();
  EXPECT_EQ(renderer.model, nullptr) << "no renderer set";
  changer.meshFilter = &renderer;
  changer.meshList = {std::make_shared<engine::Model>(), std::make_shared<engine::Model>()};
  // These are the nearest indices outside a list of two; a bad index leaves the renderer as it
  // was.
  for (int bad : {-1, 2}) {
    changer.SetMesh(bad);
    EXPECT_EQ(renderer.model, nullptr);
  }
  changer.SetMesh(1);
  // Compares the shared pointers, not the contents: both models are built empty, so only identity
  // tells them apart.
  EXPECT_EQ(renderer.model, changer.meshList[1]);
  for (int i = 0; i < 10; ++i) {
    changer.SetRandomMesh();
    // Either mesh is accepted and no spread is demanded, since ten random picks could all be the
    // same one.
    EXPECT_TRUE(renderer.model == changer.meshList[0] || renderer.model == changer.meshList[1]);
  }
}

TEST(ScaleByTween, GrowsTheTargetByItsStepEachTime) {
  engine::World world;
  auto& grow = world.CreateObject("plant").AddComponent<ScaleByTween>([](ScaleByTween& made) {
    // Added to the scale, not multiplied: 1, 1, 1 grows to 1.5, 2, 1, and the zero leaves z alone.
    made.ChangeOn = {0.5f, 1, 0};
    made.duration = 0.5f;
    made.ScaleEase = "OutBack";
  });
  world.Step(0.02f);
  grow.Activate();
  // Forty steps make 0.8 seconds, longer than the tween's 0.5, so the scale is read at rest.
  // OutBack overshoots on its way, so an earlier reading could lie above the goal.
  for (int i = 0; i < 40; ++i) world.Step(0.02f);
  EXPECT_NEAR(glm::distance(grow.transform().localScale(), engine::Vec3(1.5f, 2, 1)), 0.0f, 1e-4f);
  // The second run starts from the scale reached by the first: 1.5 and 2 grow to 2 and 3.
  grow.Activate();
  for (int i = 0; i < 40; ++i) world.Step(0.02f);
  EXPECT_NEAR(glm::distance(grow.transform().localScale(), engine::Vec3(2, 3, 1)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game
