/*
 * Checks how animator parameters are set and how clip starts and ends are reported, using a
 * controller and a clip written to temporary content. Stage writes the files, builds the asset
 * service on them, and its Person adds an animator that plays the single wave state. Data makes a
 * parameter request of a chosen kind, which the tests apply directly or through a tag group.
 * Results are read back from the animator's instance, except in the dispatcher test, which steps
 * the world and compares what its listeners heard.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorInstance.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/content/Assets.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"
#include "game/kit/animation/AnimationData.h"
#include "game/kit/animation/AnimationEventDispatcher.h"
#include "game/kit/animation/AnimationTypes.h"
#include "game/kit/animation/SetAnimationParameter.h"
#include "game/kit/animation/TagBasedAnimationActivator.h"
#include "game/kit/tags/Tags.h"
#include "support/TempContent.h"

namespace game {
namespace {

using nlohmann::json;

/// A person whose controller has one parameter of each kind and plays a 2 s wave once.
struct Stage {
  engine::World world;
  support::TempContent content;
  // Declared after the world and the content, so it is destroyed before both of the things it is
  // built on.
  std::unique_ptr<engine::Assets> assets;

  Stage() {
    world.types.Add<engine::Model>().Add<engine::CharacterBody>().Add<engine::Animator>();
    RegisterAnimationTypes(world.types);
    // The clip lasts 2 s and does not loop, so one playing gives one start and one end to listen
    // for.
    content.Write("animation/clips/Wave",
                  {{"name", "Wave"}, {"length", 2.0}, {"loop", false}, {"channels", json::object()}});
    // The defaults differ from what Data sends (0 against 2.5, 0 against 3, false against true),
    // so a call that did nothing would show in the checks.
    json parameters = json::array({{{"name", "Speed"}, {"type", "float"}, {"default", 0}},
                                   {{"name", "Level"}, {"type", "int"}, {"default", 0}},
                                   {{"name", "Carry"}, {"type", "bool"}, {"default", false}},
                                   {{"name", "Jump"}, {"type", "trigger"}}});
    json state = {{"name", "Wave"}, {"clip", "Wave"}};
    content.Write(
        "animation/controllers/test",
        {{"name", "Test"},
         {"parameters", parameters},
         {"layers",
          json::array({{{"name", "Base"}, {"default", "Wave"}, {"states", json::array({state})}}})}});
    // Built after the clip and controller files are written. The service gets a plain pointer, so
    // the Stage keeps ownership and must live as long as the world is used.
    assets = std::make_unique<engine::Assets>(world, content.root());
    world.services.Bind<engine::Assets>(assets.get());
  }

  // Gives back the animator rather than the object; a test that needs the object reaches it
  // through the animator. The dispatcher is added after the animator, on the same object.
  engine::Animator& Person(const char* name, bool withDispatcher = false) {
    engine::Object& person = world.CreateObject(name);
    person.AddComponent<engine::CharacterBody>();
    auto& animator = person.AddComponent<engine::Animator>(
        [](engine::Animator& made) { made.controller = "animation/controllers/test"; });
    if (withDispatcher) person.AddComponent<AnimationEventDispatcher>();
    return animator;
  }
};

// Fills all three value fields whatever the kind, so the kind alone decides which one is used. An
// Int request that read the wrong field would not give 3.
AnimationData Data(ParameterType type, const char* name) {
  AnimationData data;
  data.parameterType = type;
  data.Name = name;
  data.FloatState = 2.5f;
  data.IntState = 3;
  data.BoolState = true;
  return data;
}

TEST(AnimationData, SetsOnlyParametersTheAnimatorHasWithThatKind) {
  Stage stage;
  engine::Animator& animator = stage.Person("player");
  // Applied before the animator has played a frame.
  Data(ParameterType::Float, "Speed").Set(&animator);
  // Each request takes the value of its own kind: 3 from IntState here, true from BoolState below.
  // A trigger has no value to send and is simply set.
  Data(ParameterType::Int, "Level").Set(&animator);
  Data(ParameterType::Bool, "Carry").Set(&animator);
  Data(ParameterType::Trigger, "Jump").Set(&animator);
  // Neither of these reaches the animator (which would report a wrong or missing parameter).
  Data(ParameterType::Float, "Carry").Set(&animator);
  // The name is not in the controller. The float request above names a real parameter of another
  // kind, and the next line has no animator at all; all three must leave Carry true.
  Data(ParameterType::Bool, "Missing").Set(&animator);
  Data(ParameterType::Bool, "Carry").Set(nullptr);
  engine::AnimatorInstance* playing = animator.instance();
  ASSERT_NE(playing, nullptr);
  EXPECT_FLOAT_EQ(playing->GetFloat("Speed"), 2.5f);
  EXPECT_EQ(playing->GetInt("Level"), 3);
  EXPECT_TRUE(playing->GetBool("Carry"));
  EXPECT_TRUE(playing->IsTriggerSet("Jump"));
  EXPECT_TRUE(Data(ParameterType::Bool, "x").isBool());
  EXPECT_FALSE(Data(ParameterType::Trigger, "x").isFloat());
}

// Calls made while the component is disabled are held back and replayed on enable; calls made
// while it is enabled go straight to the animator.
TEST(SetAnimationParameter, CallsWhileDisabledRunOnceInOrderOnTheNextEnable) {
  Stage stage;
  engine::Animator& animator = stage.Person("player");
  auto& setter = stage.world.CreateObject("setter").AddComponent<SetAnimationParameter>();
  setter.SetTarget(&animator);
  // The controller has no such parameter. The call must not stop the one after it, which still
  // sets Level to 7.
  setter.SetFloat("Unknown", 1);
  setter.SetInteger("Level", 7);
  ASSERT_NE(animator.instance(), nullptr);
  EXPECT_EQ(animator.instance()->GetInt("Level"), 7);

  setter.SetEnabled(false);
  setter.SetBoolTrue("Carry");
  setter.SetTrigger("Jump");
  setter.SetFloat("Speed", 4);
  EXPECT_FALSE(animator.instance()->GetBool("Carry"));
  EXPECT_FALSE(animator.instance()->IsTriggerSet("Jump"));
  setter.SetEnabled(true);
  EXPECT_TRUE(animator.instance()->GetBool("Carry"));
  EXPECT_TRUE(animator.instance()->IsTriggerSet("Jump"));
  EXPECT_FLOAT_EQ(animator.instance()->GetFloat("Speed"), 4);
  EXPECT_TRUE(setter.heldBackCalls.Empty()) << "each held call ran once and is gone";

  // Clears the trigger and the bool by hand, so that a held call left over from the first enable
  // would show up by setting them again.
  animator.instance()->ResetTrigger("Jump");
  setter.SetBoolFalse("Carry");
  setter.SetEnabled(false);
  setter.SetEnabled(true);
  EXPECT_FALSE(animator.instance()->IsTriggerSet("Jump")) << "a second enable repeats nothing";
  EXPECT_FALSE(animator.instance()->GetBool("Carry"));
}

TEST(AnimatorIntSetter, SetsTheAuthoredOrGivenValue) {
  Stage stage;
  engine::Animator& animator = stage.Person("player");
  // The target, the name and the value 2 are authored in the setup callback. The call without an
  // argument uses that 2; the call with 5 ignores it.
  auto& setter =
      stage.world.CreateObject("setter").AddComponent<AnimatorIntSetter>([&](AnimatorIntSetter& made) {
        made.animator = &animator;
        made.parameterName = "Level";
        made.value = 2;
      });
  setter.SetAnimatorIntParameterToValue();
  EXPECT_EQ(animator.instance()->GetInt("Level"), 2);
  setter.SetAnimatorIntParameter(5);
  EXPECT_EQ(animator.instance()->GetInt("Level"), 5);
}

// Three animators share one Wave clip, so the events placed on it must not multiply with the
// number of dispatchers, and each dispatcher must still hear its own animator.
TEST(AnimationEventDispatcher, EveryDispatcherHearsEachStartAndEndOnceHoweverManyExist) {
  Stage stage;
  std::vector<AnimationEventDispatcher*> dispatchers;
  std::vector<std::vector<std::string>> heard(3);
  for (int i = 0; i < 3; ++i) {
    stage.Person(("bot" + std::to_string(i)).c_str(), true);
  }
  // Listener i belongs to the i-th dispatcher in the order FindAll gives, which need not be the
  // number in the object's name.
  for (auto* dispatcher : stage.world.FindAll<AnimationEventDispatcher>()) dispatchers.push_back(dispatcher);
  ASSERT_EQ(dispatchers.size(), 3u);
  // The listeners capture i by value and the outer vector by reference; it was sized to 3
  // beforehand, so heard[i] is valid whenever a clip event arrives.
  for (size_t i = 0; i < dispatchers.size(); ++i) {
    dispatchers[i]->OnAnimationStart.AddListener(
        [&heard, i](std::string clip) { heard[i].push_back("start " + clip); });
    dispatchers[i]->OnAnimationComplete.AddListener(
        [&heard, i](std::string clip) { heard[i].push_back("end " + clip); });
  }
  auto wave = stage.world.GetSystem<engine::AnimationLibrary>().clips().Find("Wave");
  ASSERT_TRUE(wave);
  // One start and one end event. If every dispatcher added its own pair, there would be 6.
  EXPECT_EQ(wave->Events().size(), 2u) << "one pair on the shared clip";

  stage.world.Step(0.1f);
  EXPECT_EQ(heard[0], (std::vector<std::string>{"start Wave"}));
  // With the first step this makes 18 steps of 0.1 s, or 1.8 s, just short of the clip's end.
  for (int i = 0; i < 17; ++i) stage.world.Step(0.1f);
  EXPECT_EQ(heard[0].size(), 1u) << "nothing before 2 s";
  // Five more steps reach 2.3 s, past the end at 2 s, with room for rounding in the summed steps.
  for (int i = 0; i < 5; ++i) stage.world.Step(0.1f);
  for (const auto& each : heard) EXPECT_EQ(each, (std::vector<std::string>{"start Wave", "end Wave"}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Only the visitor carries a tag. The worker has the same controller, so a difference between the
// two comes from the tag alone.
TEST(TagBasedAnimationActivator, SetsTheParametersOfEveryMatchingTagOnTheTaggedAnimatorOnly) {
  Stage stage;
  engine::Animator& visitor = stage.Person("visitor");
  engine::Animator& worker = stage.Person("worker");
  auto hobo = std::make_shared<Tag>("Hobo");
  auto sleepy = std::make_shared<Tag>("Sleepy");
  visitor.object().AddComponent<Tags>().AddTag(hobo);
  auto& zone = stage.world.CreateObject("zone").AddComponent<TagBasedAnimationActivator>([&](auto& made) {
    Anim_Tag_Group group;
    // The visitor has just one of the two tags, which is enough for the group to apply.
    group.tags = {hobo, sleepy};
    // The default-made entry stands beside a real one and must not keep Carry from being set.
    group.OnParameters = {Data(ParameterType::Bool, "Carry"), AnimationData{}};
    group.OffParameters = {Data(ParameterType::Trigger, "Jump")};
    made.animations = {group};
  });
  zone.SetAnimOn(&visitor.transform());
  zone.SetAnimOn(&worker.transform());
  ASSERT_NE(visitor.instance(), nullptr);
  EXPECT_TRUE(visitor.instance()->GetBool("Carry"));
  // Passes as well when the worker's animator has no instance, since then nothing was set on it.
  EXPECT_FALSE(worker.instance() != nullptr && worker.instance()->GetBool("Carry"));
  zone.SetAnimOff(&visitor.transform());
  EXPECT_TRUE(visitor.instance()->IsTriggerSet("Jump"));
  // Nothing is checked afterwards: the call passes by returning normally.
  zone.SetAnimOn(nullptr);
}

}  // namespace
}  // namespace game
