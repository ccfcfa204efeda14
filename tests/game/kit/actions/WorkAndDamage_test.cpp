/*
 * Checks how workers trigger steps on a work point, and how attacks, healing and multipliers
 * change health. Workshop wires listeners that append a step label and the name of whoever did it
 * to one list, so the tests compare that list to see both which steps ran and in what order. The
 * health tests step the world once before changing anything, because health is filled from
 * MaxHealth by then.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/kit/actions/ActionTypes.h"
#include "game/kit/actions/Damage.h"
#include "game/kit/actions/Work.h"
#include "game/kit/helpers/TransformExtension.h"

namespace game {
namespace {

/// A work point with named and lettered steps that record who did them.
struct Workshop {
  engine::World world;
  // The world owns both components; these pointers are valid only as long as the world member is.
  Work* work = nullptr;
  Worker* worker = nullptr;
  std::vector<std::string> done;

  Workshop() {
    RegisterActionTypes(world.types);
    work = &world.CreateObject("bench").AddComponent<Work>();
    worker = &world.CreateObject("worker").AddComponent<Worker>();
    // Two names differ only in case, so a lookup that ignores case has two candidates and the
    // order of this list decides which one runs.
    for (const char* name : {"Saw", "saw", "Paint"}) {
      Action_NamePair pair;
      pair.name = name;
      work->actions.push_back(std::move(pair));
    }
    for (auto& pair : work->actions) {
      // The label is copied into the listener, so the record shows the name of the step that
      // matched rather than the name that was asked for. Capturing this means a Workshop must stay
      // where it was built.
      pair.action.AddListener([this, label = pair.name](engine::Transform* by) {
        done.push_back(label + ":" + (by != nullptr ? by->object().name : "none"));
      });
    }
    // Unlike the named steps, this listener reads the transform without a null check, so the step
    // must be started with a real one.
    work->ActionA.AddListener([this](engine::Transform* by) { done.push_back("A:" + by->object().name); });
  }
};

TEST(Work, NamedStepsMatchIgnoringCaseAndOnlyTheFirstRuns) {
  Workshop shop;
  shop.work->ActivateNamedAction(&shop.worker->transform(), "SAW");
  shop.work->ActivateNamedAction(nullptr, "Glue");
  EXPECT_EQ(shop.done, (std::vector<std::string>{"Saw:worker"}));
}

TEST(Worker, ANameIsSpentByOneStartAndKeptWithoutAWorkPoint) {
  Workshop shop;
  engine::Object& wall = shop.world.CreateObject("wall");
  shop.worker->SetNameForAction("paint");
  shop.worker->StartWorkWithName(&wall.transform());
  shop.worker->StartWorkWithName(nullptr);
  EXPECT_EQ(shop.worker->actionName, "paint") << "no work point there: the name stays";
  shop.worker->StartWorkWithObject(&shop.work->object());
  // The name was spent by the start just before, so this call finds no name to use and adds
  // nothing to the record.
  shop.worker->StartWorkWithName(&shop.work->transform());
  EXPECT_EQ(shop.done, (std::vector<std::string>{"Paint:worker"}));
  EXPECT_EQ(shop.worker->actionName, "");

  shop.worker->StartWorkA(&shop.work->transform());
  shop.worker->StartWorkB(&wall.transform());
  // No worker is passed here, and the bench's own transform arrives as the one doing the work,
  // hence the entry A:bench.
  TransformExtension::ActivateWorkA(&shop.work->transform());
  EXPECT_EQ(shop.done, (std::vector<std::string>{"Paint:worker", "A:worker", "A:bench"}))
      << "the hierarchy helper reaches the same step through its interface";
}

/// A scene's own multiplier of the damage its object takes.
class Armour : public engine::Component, public IDamageMultiplier {
 public:
  float value = 0.5f;
  float Multiplier() const override { return value; }
  void SetMultiplier(float multiplier) override { value = multiplier; }
  static void Describe(engine::Schema<Armour>& armour) { armour.Base<engine::Component>(); }
};

TEST(Health, DamageAndHealsStayInRangeAndEndWithDeath) {
  engine::World world;
  auto& health = world.CreateObject("target").AddComponent<Health>([](Health& made) { made.MaxHealth = 10; });
  world.Step(0.02f);
  EXPECT_EQ(health.health, 10) << "full before the first frame";
  health.Heal(5);
  EXPECT_EQ(health.health, 10);
  // From a full 10, 4 damage leaves 6 and healing 1 gives 7. The heal of 5 before it changed
  // nothing because health was already at the maximum.
  health.Damage(4);
  health.Heal(1);
  EXPECT_EQ(health.health, 7);
  // Raising the maximum leaves the current health alone; it neither refills nor rescales it.
  health.SetMaxHealth(20);
  EXPECT_EQ(health.health, 7);
  // 50 is far more than the 7 left, so health stops at 0 instead of going negative, and alive
  // turns false.
  health.Damage(50);
  EXPECT_EQ(health.health, 0);
  EXPECT_FALSE(health.alive);
  health.Heal(5);
  EXPECT_EQ(health.health, 0) << "the dead are not healed";
}

TEST(Attack, DamageIsScaledByTheTargetsMultiplierOrTakenAsIs) {
  engine::World world;
  world.types.Add<Armour>();
  auto& plain = world.CreateObject("plain").AddComponent<Health>([](Health& made) { made.MaxHealth = 10; });
  auto& armoured =
      world.CreateObject("armoured").AddComponent<Health>([](Health& made) { made.MaxHealth = 10; });
  // The multiplier sits on the same object as the health it protects. With 0.5 the attack of 4
  // takes 2, so 10 becomes 8, while the plain target drops to 6.
  armoured.object().AddComponent<Armour>();
  world.Step(0.02f);
  auto& attack =
      world.CreateObject("attacker").AddComponent<Attack>([](Attack& made) { made.attackDamage = 4; });
  attack.DoAttack(&plain);
  attack.DoAttack(&armoured);
  // An attack without a target is accepted and changes nothing.
  attack.DoAttack(nullptr);
  EXPECT_EQ(plain.health, 6) << "no multiplier: the damage as authored";
  EXPECT_EQ(armoured.health, 8);
}

}  // namespace
}  // namespace game
