/*
 * Checks zones that react to objects entering, staying and leaving, filtered by tag. Most tests
 * call the contact handlers directly, which fixes the order of contacts exactly; the last one lets
 * physics produce them from a walking player. A zone keeps a record of the objects inside, and the
 * tests follow that record through repeated entries, late tags, disabling and destruction. Probes
 * are wired with HitWith, so a test can also see which object a list ran for.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/kit/activators/CollisionActivator.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/activators/OnEnter_ExitActivator.h"
#include "game/kit/activators/OnObjectDestroy.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/activators/StayActivators.h"
#include "game/kit/tags/Tags.h"

namespace {

using game::OnEnter_ExitActivator;
using game::Tag;
using game::TagManager;
using game::Tags;
using kit_test::Probe;
using kit_test::StepFor;
using kit_test::Wire;

// One shared tag object for all tests. The enter zone matches the asset itself, not its name, so a
// tag created separately as "Player" would not do in its place.
const std::shared_ptr<Tag> kPlayer = std::make_shared<Tag>("Player");

// Builds a one-tag entry whose list passes the visiting object to the probe.
game::Tag_Action ActionFor(std::shared_ptr<Tag> tag, Probe& probe) {
  game::Tag_Action action;
  action.tags.push_back(std::move(tag));
  Wire(action.OnActivate, probe, "HitWith");
  return action;
}

/// An enter and exit zone for players, with probes on both lists.
struct Zone {
  // Has to stay the first member: the initialisers of the two probes below already create objects
  // in it, and members are initialised in the order they are declared.
  engine::World world;
  Probe* entered = &world.CreateObject("entered").AddComponent<Probe>();
  Probe* exited = &world.CreateObject("exited").AddComponent<Probe>();
  OnEnter_ExitActivator* zone;

  explicit Zone(game::TriggerType type = game::TriggerType::All, bool onlyOne = false) {
    zone = &world.CreateObject("zone").AddComponent<OnEnter_ExitActivator>([&](OnEnter_ExitActivator& made) {
      made.trigerType = type;
      made.only_one = onlyOne;
      made.CheckTags.push_back(ActionFor(kPlayer, *entered));
      made.ExitTags.push_back(ActionFor(kPlayer, *exited));
    });
  }

  // An untagged visitor still gets a Tags component, so that tags can be added to it later and the
  // zone can watch for them.
  engine::Transform& Visitor(const std::string& name, bool tagged = true) {
    engine::Object& object = world.CreateObject(name);
    auto& tags = object.AddComponent<Tags>();
    if (tagged) tags.AddTag(kPlayer);
    return object.transform();
  }
};

TEST(OnEnter_ExitActivator, FirstOnlyFiresForTheFirstInAndTheLastOut) {
  Zone rig(game::TriggerType::FirstOnly);
  engine::Transform& a = rig.Visitor("a");
  engine::Transform& b = rig.Visitor("b");
  rig.zone->OnTriggerEnter(a);
  rig.zone->OnTriggerEnter(b);
  EXPECT_EQ(rig.entered->hits, 1);
  // b is still inside, so the zone is not empty and nothing fires. The exit list then runs for b,
  // the last one out, although a was the one that came in first.
  rig.zone->OnTriggerExit(a);
  EXPECT_EQ(rig.exited->hits, 0);
  rig.zone->OnTriggerExit(b);
  ASSERT_EQ(rig.exited->hits, 1);
  EXPECT_EQ(rig.exited->seen[0].Get(), &b);
}

TEST(OnEnter_ExitActivator, OnlyOneServesItsTargetUntilItLeaves) {
  Zone rig(game::TriggerType::All, true);
  engine::Transform& a = rig.Visitor("a");
  engine::Transform& b = rig.Visitor("b");
  engine::Transform& c = rig.Visitor("c");
  rig.zone->OnTriggerEnter(a);
  // While a is being served, b may come and go without running either list. Only once a has left
  // is the place free for c.
  rig.zone->OnTriggerEnter(b);
  rig.zone->OnTriggerExit(b);
  EXPECT_EQ(rig.entered->hits, 1);
  EXPECT_EQ(rig.exited->hits, 0);
  rig.zone->OnTriggerExit(a);
  EXPECT_EQ(rig.exited->hits, 1);
  rig.zone->OnTriggerEnter(c);
  ASSERT_EQ(rig.entered->hits, 2);
  EXPECT_EQ(rig.zone->TargetTransform.Get(), &c);
}

TEST(OnEnter_ExitActivator, DetectionTypeAndTheEnabledFlagChooseWhichContactsCount) {
  Zone rig;
  engine::Transform& a = rig.Visitor("a");
  // Set to trigger, the zone must ignore a collision; after the switch the same call for the same
  // object counts.
  rig.zone->DetectionType = game::CollisitonType::trigger;
  rig.zone->OnCollisionEnter(a);
  EXPECT_EQ(rig.entered->hits, 0);
  rig.zone->DetectionType = game::CollisitonType::collision;
  rig.zone->OnCollisionEnter(a);
  EXPECT_EQ(rig.entered->hits, 1);
  rig.zone->SetEnabled(false);
  rig.zone->OnCollisionEnter(a);
  EXPECT_EQ(rig.entered->hits, 1);
  rig.zone->OnTriggerEnter(rig.world.CreateObject("untagged").transform());
  EXPECT_EQ(rig.entered->hits, 1);
}

TEST(OnEnter_ExitActivator, ALateTagAssetLetsTheWatchedObjectEnterButATagByNameDoesNot) {
  Zone rig;
  engine::Transform& late = rig.Visitor("late", false);
  // An object without the right tag is not let in but watched. The second call must not start a
  // second watch, or the matching tag would later fire twice.
  rig.zone->OnTriggerEnter(late);
  rig.zone->OnTriggerEnter(late);  // a second collider of the same object
  TagManager::AddTag(&late, "Player");
  EXPECT_EQ(rig.entered->hits, 0);
  TagManager::RemoveTag(&late, "Player");
  TagManager::AddTag(&late, std::make_shared<Tag>("Other"));
  EXPECT_EQ(rig.entered->hits, 0) << "a tag that does not match keeps watching";
  TagManager::AddTag(&late, kPlayer);
  EXPECT_EQ(rig.entered->hits, 1);
  // Removing the tag and adding it again would fire once more if the zone were still listening.
  TagManager::RemoveTag(&late, kPlayer);
  TagManager::AddTag(&late, kPlayer);
  EXPECT_EQ(rig.entered->hits, 1) << "the watch ended when the object entered";
}

TEST(OnEnter_ExitActivator, AnObjectThatGoesAwayLeavesOnceAndAGoneZoneHearsNothing) {
  Zone rig;
  engine::Transform& a = rig.Visitor("a");
  a.object().AddComponent<game::OnObjectDestroy>();
  rig.zone->OnTriggerEnter(a);
  rig.zone->OnTriggerEnter(a);  // re-entered through a second collider
  // Switching the object off counts as leaving. This clears the record, so the destruction further
  // down has nothing left to report and the exits stay at 1.
  a.object().SetActive(false);
  EXPECT_EQ(rig.exited->hits, 1) << "one exit, however often it entered";
  a.object().SetActive(true);
  rig.world.DestroyImmediate(a.object());
  EXPECT_EQ(rig.exited->hits, 1);

  engine::Transform& b = rig.Visitor("b");
  b.object().AddComponent<game::OnObjectDestroy>();
  rig.zone->OnTriggerEnter(b);
  // The zone goes first while b is still recorded inside. When b is destroyed, its notice must not
  // reach the dead zone. The probe is on an object of its own and can still be read, but the zone
  // pointer must not be used after this.
  rig.world.DestroyImmediate(rig.zone->object());
  rig.world.DestroyImmediate(b.object());
  EXPECT_EQ(rig.exited->hits, 1);
}

TEST(OnEnter_ExitActivator, AnExitWithoutAMatchingListKeepsTheRecord) {
  Zone rig(game::TriggerType::FirstOnly);
  // With no exit entries, no tag can match on leaving, and then the object is not taken off the
  // record either.
  rig.zone->ExitTags.clear();
  engine::Transform& a = rig.Visitor("a");
  engine::Transform& b = rig.Visitor("b");
  rig.zone->OnTriggerEnter(a);
  rig.zone->OnTriggerExit(a);
  rig.zone->OnTriggerEnter(b);
  EXPECT_EQ(rig.entered->hits, 1) << "a is still counted, so b is not first";
  // Destruction does take a off the record. The count runs 1 for a, 2 with b, back to 1 without a,
  // and 2 with c; a left behind would make it 3.
  rig.world.DestroyImmediate(a.object());
  rig.zone->OnTriggerEnter(rig.Visitor("c"));
  EXPECT_EQ(rig.entered->hits, 1) << "b is still inside";
  EXPECT_EQ(rig.zone->objectsOnTriger, 2);
}

// One rig for both kinds of stay zone. The world comes first among the members because the probe's
// initialiser already uses it.
template <typename StayZone>
struct Stay {
  engine::World world;
  Probe* probe = &world.CreateObject("probe").AddComponent<Probe>();
  StayZone* zone;
  engine::Transform* player;

  Stay() {
    zone = &world.CreateObject("zone").AddComponent<StayZone>([&](StayZone& made) {
      made.only_one = true;
      made.StayActivateTimeDelay = 1;
      made.CheckTags.push_back(ActionFor(kPlayer, *probe));
    });
    engine::Object& object = world.CreateObject("player");
    object.AddComponent<Tags>().AddTag(kPlayer);
    player = &object.transform();
  }
  void StayFor(double seconds) {
    // Adding 0.5 rounds to the nearest whole step: 3.1 / 0.02 should be 155, but could come out
    // just below and be cut to 154.
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
      world.Step(0.02f);
      // The branch not taken is not compiled for that type, so a zone needs only the handler of
      // its own kind.
      if constexpr (std::is_same_v<StayZone, game::OnTriggerStayActivator>) {
        zone->OnTriggerStay(*player);
      } else {
        zone->OnCollisionStay(*player);
      }
    }
  }
};

template <typename T>
class StayZones : public testing::Test {};
using StayTypes = testing::Types<game::OnTriggerStayActivator, game::OnCollisionStayActivator>;
// Runs the test below once for each of the two zone types.
TYPED_TEST_SUITE(StayZones, StayTypes);

TYPED_TEST(StayZones, FireAboutOncePerDelayEvenWhenAuthoredOnlyOneAndNeverAtTimeScaleZero) {
  Stay<TypeParam> rig;
  rig.StayFor(3.1);
  // 3.1 seconds hold three full delays of 1 second. A further hit is allowed because the first may
  // come at once or only after a delay.
  EXPECT_GE(rig.probe->hits, 3);
  EXPECT_LE(rig.probe->hits, 4);
  int before = rig.probe->hits;
  // The handlers go on being called 150 times, but scaled time stands still, so the delay never
  // runs out.
  rig.world.time.timeScale = 0;
  rig.StayFor(3);
  EXPECT_EQ(rig.probe->hits, before);
}

TEST(CollisionActivator, LetsRecordedObjectsLeaveWhenDisabledAndHearsWhileDisabled) {
  engine::World world;
  auto& entered = world.CreateObject("entered").AddComponent<Probe>();
  auto& exited = world.CreateObject("exited").AddComponent<Probe>();
  auto& zone = world.CreateObject("zone").AddComponent<game::CollisionActivator>([&](auto& made) {
    made.DetectionType = game::CollisionActivator::CollisitonType::trigger;
    made.CheckTags.push_back(kPlayer);
    Wire(made.onEnter, entered, "HitWith");
    Wire(made.onExit, exited, "HitWith");
  });
  engine::Object& a = world.CreateObject("a");
  a.AddComponent<Tags>().AddTag(kPlayer);
  // Ignored because the zone listens to triggers only; the same object then enters through the
  // trigger handler.
  zone.OnCollisionEnter(a.transform());
  EXPECT_EQ(entered.hits, 0);
  zone.OnTriggerEnter(a.transform());
  EXPECT_EQ(entered.hits, 1);
  // Disabling sends the recorded object out through onExit and empties the record. That is why the
  // next entry counts as new, and it is heard although the zone is still disabled.
  zone.SetEnabled(false);
  EXPECT_EQ(exited.hits, 1);
  EXPECT_TRUE(zone.colliders.empty());
  zone.OnTriggerEnter(a.transform());
  EXPECT_EQ(entered.hits, 2);
}

// Runs the whole chain: physics reports the contact, the stay zone checks the tag and calls Add
// with the player's transform, and the full pad passes that transform on to the door.
TEST(Zones, APlayerStandingOnAPadFillsItAndFiresWhatIsWiredToIt) {
  engine::World world;
  auto& opened = world.CreateObject("door").AddComponent<Probe>();
  engine::Object& padObject = world.CreateObject("pad");
  padObject.transform().SetPosition({0, 0.5f, 3});
  padObject.AddComponent<engine::Collider>([](engine::Collider& box) {
    box.isTrigger = true;
    box.size = {2, 1, 2};
  });
  auto& pad = padObject.AddComponent<game::ProgressActivator>([&](auto& made) {
    made.MaxCapacity = 100;
    Wire(made.interact.activate, opened, "HitWith");
  });
  padObject.AddComponent<game::OnTriggerStayActivator>([&](auto& made) {
    game::Tag_Action tick;
    tick.tags.push_back(kPlayer);
    // The zone's list calls the pad by method name and hands over the visitor, so the pad knows
    // whom it fires for.
    Wire(tick.OnActivate, pad, "Add");
    made.CheckTags.push_back(tick);
  });

  engine::Object& player = world.CreateObject("player");
  player.transform().SetPosition({0, 1, 0});
  player.AddComponent<Tags>().AddTag(kPlayer);
  auto& body = player.AddComponent<engine::Rigidbody>([](engine::Rigidbody& rigid) {
    rigid.character = true;
    // There is no floor in this world, so gravity would pull the player down and out of the pad.
    rigid.useGravity = false;
  });
  player.AddComponent<engine::Collider>([](engine::Collider& capsule) {
    capsule.shape = engine::ColliderShape::Capsule;
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
  });
  // At 3 units per second the player needs 50 steps to reach z = 3. The pad spans z 2 to 4 and the
  // capsule's radius is 0.3, so contact begins near z = 1.7, after about 28 steps. The rest of the
  // 60 steps gives only some 30 ticks of the 100 needed.
  for (int i = 0; i < 60; ++i) {
    body.SetVelocity({0, 0, player.transform().position().z < 3 ? 3.0f : 0.0f});
    world.Step(0.02f);
  }
  EXPECT_EQ(opened.hits, 0) << "a tick per physics step: two seconds of standing";
  // About 125 further ticks take the count past 100. The pad does not reset itself here, so it
  // fires once and keeps its count.
  StepFor(world, 2.5);
  ASSERT_EQ(opened.hits, 1);
  EXPECT_EQ(opened.seen[0].Get(), &player.transform());
  EXPECT_GE(pad.capacity(), 100u);
}

}  // namespace
