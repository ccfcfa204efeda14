/*
 * Tests a stack fed by a spawner, together with a saver and a fill bar attached to it. Content
 * files are written first, then an asset loader is bound to the world, and after that shelves
 * carrying the components are created. The tests destroy and recreate shelves in one rig, so saved
 * values pass from one shelf to the next.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/carry/CarryRig.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/economy/stacks/SpawnAndStack_Saver.h"
#include "game/economy/stacks/StackSlider.h"
#include "game/kit/actions/Spawner.h"
#include "support/TempContent.h"

namespace game {
namespace {

// nlohmann reads a brace list as an object when its elements are all pairs starting with a string,
// and as an array otherwise. So {tag} becomes a one-element array, and the two component entries
// become an array of objects.
nlohmann::json TaggedTemplate(const std::string& name, const std::string& tag) {
  return {{"object",
           {{"name", name},
            {"components", {{{"type", "Tags"}, {"_tags", {tag}}}, {{"type", "CarryingObject"}}}}}}};
}

/// A self-filling towel stack of 2x1x2 that a shelf spawner feeds, with two item templates.
struct SpawnRig : economy_test::CarryRig {
  // Declared before assets, so it is destroyed after the loader that was given its root.
  support::TempContent content;
  std::unique_ptr<engine::Assets> assets;

  SpawnRig() {
    content.Write("Tags/Towel", {{"type", "Tag"}});
    content.Write("Tags/Soap", {{"type", "Tag"}});
    content.Write("Items/Towel", TaggedTemplate("Towel", "Tags/Towel"));
    content.Write("Items/Soap", TaggedTemplate("Soap", "Tags/Soap"));
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
  }

  SpawnAndStack& Stack(const std::string& name, bool withSaver = false, bool variants = false) {
    engine::Object& shelf = world.CreateObject(name);
    shelf.AddComponent<ConnectController>();
    shelf.AddComponent<OneObjectSpawner>([](OneObjectSpawner& made) { made.spawnObject = "Items/Towel"; });
    auto& stack = shelf.AddComponent<SpawnAndStack>([](SpawnAndStack& made) {
      made.Size = {2, 1, 2};
      made.Offset = {1, 0, 1};
      made.UseTween = false;
      made.SpawnAmount = 3;
    });
    // The saver goes on last because it loads at creation: the stack it fills must already be on
    // the shelf.
    if (withSaver) {
      shelf.AddComponent<SpawnAndStack_Saver>([&](SpawnAndStack_Saver& made) {
        made.Key = "Towels";
        made.LoadInAwake = true;
        made.StoreObjectVariants = variants;
        if (variants) made.Variants = {"Items/Towel", "Items/Soap"};
      });
    }
    return stack;
  }
};

TEST(SpawnAndStack, SpawnerAddsStopAtAFullStackWhileUnlimitedOnesDoNot) {
  SpawnRig rig;
  SpawnAndStack& stack = rig.Stack("Laundry");
  rig.Step(0.05);
  stack.Add();
  EXPECT_EQ(stack.Count(), 3);
  stack.Add();
  EXPECT_EQ(stack.Count(), 4);
  size_t before = rig.world.ObjectCount();
  // The cells number 2 * 1 * 2 = 4. The first Add brought the spawn amount of 3, the second found
  // room for one, and this one finds none.
  stack.Add(2);
  EXPECT_EQ(rig.world.ObjectCount(), before) << "a full stack spawns nothing more";
  stack.AddWithoutLimit(1);
  rig.Step(0.05);
  EXPECT_EQ(stack.Count(), 4);
  EXPECT_EQ(rig.world.ObjectCount(), before) << "the extra towel had no room and vanished";

  // The sign is dropped: -2 is stored as 2, and adding -3 then gives 2 + 3 = 5.
  stack.SetSpawnAmount(-2);
  EXPECT_EQ(stack.GetSpawnAmount(), 2);
  stack.AddSpawnAmount(-3);
  EXPECT_EQ(stack.GetSpawnAmount(), 5);
  stack.Init();
  stack.Init();
  stack.RemoveAll();
  // With deliveries linked twice, one spawned towel would be added more than once and the count
  // would pass 1.
  stack.Add(1);
  EXPECT_EQ(stack.Count(), 1) << "linking again never doubles the spawner's deliveries";
}

TEST(SpawnAndStack_Saver, KeepsTheCountOrEachVariantAndRestoresThemAtCreation) {
  SpawnRig rig;
  {
    SpawnAndStack& stack = rig.Stack("Laundry", true);
    rig.Step(0.05);
    stack.Add();
    stack.object().GetComponent<SpawnAndStack_Saver>()->Save();
    EXPECT_EQ(rig.saves().Load<int>("Towels", 0, SaveFileVariant::FlopHouseSpecific), 3);
    rig.world.Destroy(stack.object());
    rig.Step(0.05);
  }
  SpawnAndStack& restored = rig.Stack("Laundry", true);
  rig.Step(0.05);
  EXPECT_EQ(restored.Count(), 3) << "items loaded at creation keep their cells after the start";

  rig.world.Destroy(restored.object());
  SpawnAndStack& mixed = rig.Stack("Mixed", true, true);
  rig.Step(0.05);
  // The plain count of 3 is still saved under "Towels", but a saver that stores variants does not
  // read it.
  EXPECT_EQ(mixed.Count(), 0);
  for (const char* path : {"Items/Towel", "Items/Soap", "Items/Towel"})
    mixed.AddToStack(rig.assets->Instantiate(path));
  mixed.object().GetComponent<SpawnAndStack_Saver>()->Save();
  // The variant's index is appended to the key, so reordering Variants would change which template
  // a saved count belongs to.
  EXPECT_EQ(rig.saves().Load<int>("Towels0", 0, SaveFileVariant::FlopHouseSpecific), 2);
  EXPECT_EQ(rig.saves().Load<int>("Towels1", 0, SaveFileVariant::FlopHouseSpecific), 1);

  rig.world.Destroy(mixed.object());
  SpawnAndStack& again = rig.Stack("Mixed", true, true);
  rig.Step(0.05);
  std::vector<std::string> names;
  for (engine::Object* obj : again.Objects()) names.push_back(obj->name);
  // Only counts are saved, so the order of adding (towel, soap, towel) is lost and the items
  // return grouped by variant.
  EXPECT_EQ(names, (std::vector<std::string>{"Towel", "Towel", "Soap"}))
      << "variants come back in their order";
}

TEST(StackSlider, ShowsTheFillAndFollowsAnExpansion) {
  SpawnRig rig;
  SpawnAndStack& stack = rig.Stack("Laundry");
  engine::Object& bar = rig.world.CreateObject("Bar");
  auto& slider = bar.AddComponent<engine::Slider>();
  auto& label = bar.AddComponent<engine::Label>();
  stack.object().AddComponent<StackSlider>([&](StackSlider& made) {
    made.Slider = &slider;
    made.Text = &label;
  });
  rig.Step(0.05);
  stack.Add();
  EXPECT_EQ(label.text, "3/4");
  EXPECT_FLOAT_EQ(slider.maxValue, 4);
  EXPECT_FLOAT_EQ(slider.value(), 3);
  // Doubling the height turns 4 cells into 8. No step runs in between, so the label must follow
  // the upgrade call itself.
  stack.UpgradeY(1);
  EXPECT_EQ(label.text, "3/8");
  EXPECT_FLOAT_EQ(slider.maxValue, 8);
}

}  // namespace
}  // namespace game
