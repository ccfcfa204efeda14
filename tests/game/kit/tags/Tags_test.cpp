/*
 * Covers the tag set on a scene object and a controller that tags the objects it holds. Names
 * match without regard to case, whether a tag is given as a shared Tag or as a string, and
 * TagManager reaches the same set through a transform. The controller makes a connected object its
 * child and adds its tag, then undoes both on disconnect.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/kit/tags/ConnectController.h"
#include "game/kit/tags/Tags.h"

namespace {

using game::Tag;
using game::TagManager;
using game::Tags;

// The world comes first because the initializers below it use it. The listeners capture this, so
// an instance must stay where it was built.
struct Tagged {
  engine::World world;
  engine::Object* object = &world.CreateObject("item");
  Tags* tags = &object->AddComponent<Tags>();
  int added = 0;
  int removed = 0;

  Tagged() {
    tags->OnTagAdd.Add([this](engine::Transform* at) {
      EXPECT_EQ(at, &object->transform());
      ++added;
    });
    tags->OnTagRemove.Add([this](engine::Transform*) { ++removed; });
  }
};

TEST(Tags, TestsIgnoreCaseAndOnlyTheAssetFormsTellListeners) {
  Tagged item;
  auto towel = std::make_shared<Tag>("Towel");
  item.tags->AddTag(towel);
  item.tags->AddTag(std::make_shared<Tag>("TOWEL"));
  // The third spelling finds the entry already held. Three adds leave one tag and one event, since
  // a duplicate is neither stored nor announced.
  item.tags->AddTag("towel");
  EXPECT_EQ(item.tags->All().size(), 1u);
  EXPECT_EQ(item.added, 1);
  EXPECT_TRUE(item.tags->HasTag("tOwEl"));

  item.tags->AddTag("Soap");
  EXPECT_EQ(item.added, 1) << "a tag added by name raises nothing";
  EXPECT_TRUE(TagManager::HasTag(&item.object->transform(), std::make_shared<Tag>("soap")));
  item.tags->Remove("SOAP");
  EXPECT_FALSE(item.tags->HasTag("Soap"));
  EXPECT_EQ(item.removed, 0);
}

// The argument is another Tag object with another spelling, so removal has to erase the stored
// entry that matched and not look for the argument itself.
TEST(Tags, RemovingATagOfDifferentCaseRemovesTheEntryThatMatched) {
  Tagged item;
  item.tags->AddTag(std::make_shared<Tag>("Towel"));
  item.tags->Remove(std::make_shared<Tag>("towel"));
  EXPECT_FALSE(item.tags->HasTag("Towel"));
  EXPECT_EQ(item.removed, 1);
  item.tags->Remove(std::make_shared<Tag>("towel"));
  EXPECT_EQ(item.removed, 1) << "a tag not held raises nothing";
}

TEST(Tags, RemoveAllTellsOncePerTagAndObjectsWithoutTagsTakeNone) {
  Tagged item;
  for (const char* name : {"A", "B", "C"}) item.tags->AddTag(std::make_shared<Tag>(name));
  TagManager::ClearTags(&item.object->transform());
  EXPECT_TRUE(item.tags->All().empty());
  EXPECT_EQ(item.removed, 3);

  engine::Transform* bare = &item.world.CreateObject("bare").transform();
  // Adding through the manager does not create a Tags component. On such an object the add has no
  // effect and GetTags gives null, and a null transform simply has no tags.
  TagManager::AddTag(bare, std::make_shared<Tag>("A"));
  EXPECT_FALSE(TagManager::HasTag(bare, "A"));
  EXPECT_EQ(TagManager::GetTags(bare), nullptr);
  EXPECT_FALSE(TagManager::HasTag(nullptr, "A"));
}

TEST(ConnectController, ConnectsOnceTagsWhileConnectedAndReturnsToTheDefaultParent) {
  engine::World world;
  auto tag = std::make_shared<Tag>("Connected");
  engine::Object& home = world.CreateObject("home");
  engine::Object& item = world.CreateObject("item");
  item.AddComponent<Tags>();
  auto& controller = world.CreateObject("controller").AddComponent<game::ConnectController>([&](auto& made) {
    made.ConectedTag = tag;
    made.DefaultParent = &home.transform();
  });
  int connects = 0;
  controller.AfterConnect.Add([&](engine::Object*) { ++connects; });

  EXPECT_TRUE(controller.Connect(&item));
  EXPECT_FALSE(controller.Connect(&item));
  EXPECT_FALSE(controller.Connect(nullptr));
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(item.transform().parent(), &controller.transform());
  EXPECT_TRUE(TagManager::HasTag(&item.transform(), tag));

  // Disconnecting an object that was never connected must not disturb the one that is.
  controller.Disconnect(&home);
  controller.Disconnect(&item);
  EXPECT_EQ(item.transform().parent(), &home.transform());
  EXPECT_FALSE(TagManager::HasTag(&item.transform(), tag));
  EXPECT_TRUE(controller.Conneced.empty());
}

TEST(ConnectController, RenamesAndTakesTheAuthoredObjectsWhenCreated) {
  engine::World world;
  auto tag = std::make_shared<Tag>("Connected");
  engine::Object& item = world.CreateObject("Shelf");
  item.AddComponent<Tags>();
  auto& controller = world.CreateObject("controller").AddComponent<game::ConnectController>([&](auto& made) {
    // The setup callback fills the list before the controller handles it. Renaming, parenting and
    // tagging are done when AddComponent returns, with no Connect call and no frame: "Shelf" is
    // already "ConectedShelf".
    made.ConectedTag = tag;
    made.Conneced.emplace_back(&item);
  });
  EXPECT_EQ(item.name, "ConectedShelf");
  EXPECT_EQ(item.transform().parent(), &controller.transform());
  EXPECT_TRUE(TagManager::HasTag(&item.transform(), "connected"));
}

}  // namespace
