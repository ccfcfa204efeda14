/*
 * Runs AnimatorInstance on small controllers built in code, with clips made so that a bone's
 * coordinate tells which states are playing and how strongly. A test fills an AnimatorController,
 * makes an instance from it, sets parameters, steps time with Update and reads back the pose,
 * state name or events. Parameters take effect at the next Update that moves time forward, so the
 * order of Set calls and updates is part of what is tested. The expected numbers follow from clip
 * heights, fade lengths and step sizes, so changing one of those means working the others out
 * again.
 */
#include "engine/animation/AnimatorInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ExpectLog.h"

namespace engine {
namespace {

// A two-bone figure whose clips each hold the arm at one height, so that the arm's y reads
// back which clips are playing and in what mix.
class AnimatorInstanceTest : public testing::Test {
 protected:
  // The order of AddBone calls fixes the indexes the tests read poses by: root 0, arm 1, hand 2.
  // The rest transforms are defaults, so a clip's position offsets appear unchanged in the pose.
  AnimatorInstanceTest() {
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->AddBone("root", "", BoneTransform{});
    skeleton->AddBone("arm", "root", BoneTransform{});
    skeleton->AddBone("hand", "arm", BoneTransform{});
    skeleton_ = skeleton;
  }

  // Two equal keys, at the start and at the end, keep the pose constant whatever the playhead, so
  // a change in the arm's y can only come from blending. The root gets the same value in x, which
  // lets a test see whether a layer reaches a bone outside its mask.
  static std::shared_ptr<AnimationClip> Holding(const std::string& name, float armY, float length = 1.0f,
                                                bool loop = true) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->Channel("arm").positions = {{0.0f, {0, armY, 0}}, {length, {0, armY, 0}}};
    clip->Channel("root").positions = {{0.0f, {armY, 0, 0}}, {length, {armY, 0, 0}}};
    return clip;
  }

  static AnimatorState State(std::string name, std::shared_ptr<const AnimationClip> clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    return state;
  }

  // An empty `from` makes a transition that can be taken from any state. A duration of 0 cuts
  // straight to the target, and anything longer cross-fades over that many seconds.
  static AnimatorTransition Go(std::string from, std::string to, std::vector<TransitionCondition> conditions,
                               float duration = 0.0f) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions = std::move(conditions);
    transition.duration = duration;
    return transition;
  }

  // Validation runs on the local copy before it is moved into the shared pointer, as the
  // moved-from controller is no use afterwards. A failed check marks the test as failed but still
  // returns an instance.
  AnimatorInstance Make(AnimatorController controller) {
    EXPECT_TRUE(controller.Validate());
    return AnimatorInstance(std::make_shared<AnimatorController>(std::move(controller)), skeleton_);
  }

  // These two read by the indexes set in the constructor, so a bone inserted ahead of the arm
  // would silently shift them.
  static float ArmY(const AnimatorInstance& animator) { return animator.CurrentPose()[1].translation.y; }
  static float RootX(const AnimatorInstance& animator) { return animator.CurrentPose()[0].translation.x; }

  std::shared_ptr<const Skeleton> skeleton_;
};

TEST_F(AnimatorInstanceTest, TriggerStaysSetUntilOneTransitionConsumesIt) {
  AnimatorController controller;
  controller.name = "Test";
  controller.parameters = {{"Act", ParameterType::Trigger}, {"Ready", ParameterType::Bool}};
  AnimatorLayer layer;
  layer.defaultState = "A";
  layer.states = {State("A", Holding("A", 1)), State("B", Holding("B", 2))};
  // Both directions listen to the same trigger, so if one firing were not used up by A to B, the
  // next update would bounce straight back to A.
  layer.transitions = {Go("A", "B", {{"Act", ConditionMode::Trigger}, {"Ready", ConditionMode::True}}),
                       Go("B", "A", {{"Act", ConditionMode::Trigger}})};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);

  animator.SetTrigger("Act");
  animator.Update(0.1f);
  EXPECT_EQ(animator.CurrentState(), "A") << "Ready is false, so nothing may take the trigger";
  EXPECT_TRUE(animator.IsTriggerSet("Act"));
  animator.SetBool("Ready", true);
  animator.Update(0.1f);
  EXPECT_EQ(animator.CurrentState(), "B");
  EXPECT_FALSE(animator.IsTriggerSet("Act"));
  animator.Update(0.1f);
  EXPECT_EQ(animator.CurrentState(), "B") << "a consumed trigger must not also take B -> A";
  animator.SetTrigger("Act");
  // Setting and resetting between two updates leaves nothing behind for the next one to see.
  animator.ResetTrigger("Act");
  animator.Update(0.1f);
  EXPECT_EQ(animator.CurrentState(), "B");
}

TEST_F(AnimatorInstanceTest, CrossFadeBlendsBothStatesOverItsDuration) {
  AnimatorController controller;
  controller.parameters = {{"Go", ParameterType::Bool}};
  AnimatorLayer layer;
  layer.defaultState = "A";
  layer.states = {State("A", Holding("A", 0)), State("B", Holding("B", 4))};
  layer.transitions = {Go("A", "B", {{"Go", ConditionMode::True}}, 0.4f)};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);
  animator.SetBool("Go", true);
  // Each 0.1 s step is a quarter of the 0.4 s fade from 0 to 4, so y rises by 1. The update that
  // starts the fade already advances it, which is why the first value is 1 and not 0. The fifth
  // value checks that the pose stays put once the fade is over.
  const float expected[] = {1.0f, 2.0f, 3.0f, 4.0f, 4.0f};
  for (const float y : expected) {
    animator.Update(0.1f);
    EXPECT_NEAR(ArmY(animator), y, 1e-4f);
  }
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_EQ(animator.CurrentState(), "B");
}

TEST_F(AnimatorInstanceTest, CuttingIntoACrossFadeStartsFromTheBlendAsItStood) {
  AnimatorController controller;
  controller.parameters = {{"Go", ParameterType::Bool}, {"Shock", ParameterType::Bool}};
  AnimatorLayer layer;
  layer.defaultState = "A";
  layer.states = {State("A", Holding("A", 0)), State("B", Holding("B", 4)), State("C", Holding("C", 10))};
  layer.transitions = {Go("A", "B", {{"Go", ConditionMode::True}}, 0.4f),
                       Go("", "C", {{"Shock", ConditionMode::True}}, 0.2f)};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);
  animator.SetBool("Go", true);
  animator.Update(0.1f);
  animator.Update(0.1f);
  EXPECT_NEAR(ArmY(animator), 2.0f, 1e-4f);
  // After 0.2 s of the 0.4 s fade the arm is at 2, and that pose becomes the start of the new
  // fade. Half of its 0.2 s gives (2 + 10) / 2 = 6. Had the first fade kept running underneath, it
  // would stand at 3 and the result would be 6.5.
  animator.SetBool("Shock", true);
  animator.Update(0.1f);
  EXPECT_NEAR(ArmY(animator), 6.0f, 1e-4f) << "half way from the frozen 2 to C's 10";
  animator.Update(0.1f);
  EXPECT_NEAR(ArmY(animator), 10.0f, 1e-4f);
  EXPECT_EQ(animator.CurrentState(), "C");
}

TEST_F(AnimatorInstanceTest, BlendTreeWeighsNeighbouringClipsBySpeedAndKeepsThemInStep) {
  AnimatorController controller;
  controller.parameters = {{"Speed", ParameterType::Float}};
  AnimatorState move;
  move.name = "Move";
  move.blendParameter = "Speed";
  auto walk = Holding("Walk", 1, 1.0f);
  walk->AddEvent(0.0f, "Step");
  auto run = Holding("Run", 3, 0.5f);
  run->AddEvent(0.0f, "Step");
  // The thresholds 0, 2 and 6 are unevenly spaced and the clips differ in length, so both the
  // weights and the shared cycle length have to be worked out from the neighbouring pair.
  move.blend = {{0.0f, Holding("Idle", 0, 2.0f)}, {2.0f, walk}, {6.0f, run}};
  AnimatorLayer layer;
  layer.defaultState = "Move";
  layer.states = {move};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);

  // Speed 1 lies half way between thresholds 0 and 2, giving 0.5. Speed 4 lies half way between 2
  // and 6, giving (1 + 3) / 2 = 2. Speeds outside the range, such as -1 and 9, hold the end clip
  // instead of extrapolating.
  const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 0.5f}, {2.0f, 1.0f},
                                           {4.0f, 2.0f},  {6.0f, 3.0f}, {9.0f, 3.0f}};
  for (const auto& [speed, armY] : cases) {
    animator.SetFloat("Speed", speed);
    animator.Update(0.01f);
    EXPECT_NEAR(ArmY(animator), armY, 1e-4f) << "speed " << speed;
  }
  // At 4.5 the run has the larger share: its cycle of 0.6875 s (walk 1 s and run 0.5 s, weighed)
  // sets the pace and only it reports steps.
  animator.Play("Move");
  // The run's share is (4.5 - 2) / (6 - 2) = 0.625, which leaves the walk 0.375. Playing Move
  // again just before this puts the playhead back to the start, so the steps already taken in the
  // loop above do not count.
  animator.SetFloat("Speed", 4.5f);
  int steps = 0;
  for (int frame = 0; frame < 150; ++frame) {
    for (const AnimatorEvent& event : animator.Update(0.01f).events) {
      EXPECT_EQ(event.clip, "Run");
      ++steps;
    }
  }
  // 150 steps of 0.01 s make 1.5 s, or about 2.18 cycles of 0.6875 s. That is one event at the
  // start and one at each of the two wraps.
  EXPECT_EQ(steps, 1 + 2);
  // Normalised time keeps counting across loops, so it ends near 2.18 and not 0.18. The tolerance
  // leaves room for the rounding of 150 added steps.
  EXPECT_NEAR(animator.NormalisedTime(), 1.5f / (0.375f * 1.0f + 0.625f * 0.5f), 1e-3f);
}

TEST_F(AnimatorInstanceTest, PausedUpdateChangesNothing) {
  AnimatorController controller;
  controller.parameters = {{"Act", ParameterType::Trigger}};
  auto a = std::make_shared<AnimationClip>("A", 1.0f, true);
  a->Channel("arm").positions = {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}};
  a->AddEvent(0.0f, "Start");
  AnimatorLayer layer;
  layer.defaultState = "A";
  layer.states = {State("A", a), State("B", Holding("B", 5))};
  layer.transitions = {Go("A", "B", {{"Act", ConditionMode::Trigger}}, 0.2f)};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);
  // This update gets the event at time 0 out of the way and moves the playhead to a quarter of the
  // 1 s clip, so any later change would be visible.
  animator.Update(0.25f);
  animator.SetTrigger("Act");
  const float before = ArmY(animator);
  const AnimatorFrame& frame = animator.Update(0.0f);
  EXPECT_TRUE(frame.events.empty());
  // Exact comparison is meant here: with no time passing, the pose must be the same value, not
  // merely a close one.
  EXPECT_EQ(ArmY(animator), before);
  EXPECT_EQ(animator.CurrentState(), "A");
  EXPECT_FLOAT_EQ(animator.NormalisedTime(), 0.25f);
  EXPECT_TRUE(animator.IsTriggerSet("Act"));
  // Act is still set at this point, so staying in A shows that a step that is not a number takes
  // no transition either.
  animator.Update(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(animator.CurrentState(), "A");
}

TEST_F(AnimatorInstanceTest, StateEventsFireOncePerPassAndAgainAfterReentry) {
  AnimatorController controller;
  controller.parameters = {{"Stop", ParameterType::Trigger}};
  auto loop = Holding("Loop", 1, 1.0f, true);
  loop->AddEvent(0.0f, "Start");
  loop->AddEvent(1.0f, "End");
  AnimatorLayer layer;
  layer.defaultState = "Loop";
  layer.states = {State("Loop", loop)};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);
  std::vector<std::string> fired;
  // The playhead reaches 0.3, 0.6, 1.1 and 1.9. The first step reports Start, the third crosses
  // 1.0 and reports End and then Start, and the last stops short of 2.0 and adds nothing.
  for (const float dt : {0.3f, 0.3f, 0.5f, 0.8f}) {
    for (const AnimatorEvent& event : animator.Update(dt).events) fired.push_back(event.handler);
  }
  EXPECT_EQ(fired, (std::vector<std::string>{"Start", "End", "Start"}));
  animator.Play("Loop");
  EXPECT_EQ(animator.Update(0.1f).events.size(), 1u) << "a replay starts a fresh pass";
}

TEST_F(AnimatorInstanceTest, AnyStateTransitionsWinButDoNotRestartTheirOwnTarget) {
  AnimatorController controller;
  controller.parameters = {{"Shock", ParameterType::Bool}, {"Level", ParameterType::Int}};
  AnimatorLayer layer;
  layer.defaultState = "Idle";
  layer.states = {State("Idle", Holding("Idle", 0)), State("Busy", Holding("Busy", 1)),
                  State("Shock", Holding("Shock", 2))};
  // Greater is strict, so a level of 2 does not pass and 3 does. The any-state transition is
  // listed second on purpose: with both conditions true it must still win, so list order alone
  // does not decide.
  layer.transitions = {Go("Idle", "Busy", {{"Level", ConditionMode::Greater, 2.0f}}),
                       Go("", "Shock", {{"Shock", ConditionMode::True}})};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);
  animator.SetInt("Level", 2);
  animator.Update(0.1f);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  animator.SetInt("Level", 3);
  animator.SetBool("Shock", true);
  animator.Update(0.1f);
  EXPECT_EQ(animator.CurrentState(), "Shock");
  // Shock is still true here. The update that entered the state already played 0.1 s, and 0.3 s
  // more of the 1 s clip makes 0.4. A restart would show a smaller number.
  animator.Update(0.3f);
  EXPECT_NEAR(animator.NormalisedTime(), 0.4f, 1e-5f) << "the shock keeps playing, not restarting";
}

TEST_F(AnimatorInstanceTest, ExitTimeHoldsTheTransitionUntilThatMuchHasPlayed) {
  AnimatorController controller;
  AnimatorLayer layer;
  layer.defaultState = "Act";
  layer.states = {State("Act", Holding("Act", 1, 2.0f, false)), State("Idle", Holding("Idle", 0))};
  AnimatorTransition back = Go("Act", "Idle", {});
  // Exit time is a fraction of the clip, so 0.75 of 2 s is reached at 1.5 s. With no conditions on
  // the transition, it is the only thing holding it back.
  back.exitTime = 0.75f;
  layer.transitions = {back};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);
  animator.Update(1.0f);
  // The playhead is now at 1.4 s, just short of the 1.5 s mark. The next step takes it to 1.6 s,
  // and one more short update lets the transition be taken before the state is checked.
  animator.Update(0.4f);
  EXPECT_EQ(animator.CurrentState(), "Act");
  animator.Update(0.2f);
  animator.Update(0.01f);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorInstanceTest, UpperLayerOverridesOnlyMaskedBonesAndFadesOutThroughAnEmptyState) {
  AnimatorController controller;
  controller.parameters = {{"Carry", ParameterType::Bool}};
  AnimatorLayer base;
  base.defaultState = "Walk";
  base.states = {State("Walk", Holding("Walk", 1))};
  AnimatorLayer carry;
  carry.name = "Carry";
  carry.mask = {"arm"};
  carry.weight = 0.5f;
  carry.defaultState = "Empty";
  // A state with neither clip nor blend adds nothing to the pose, so while it is current the
  // layers below show through unchanged.
  AnimatorState empty;
  empty.name = "Empty";
  carry.states = {empty, State("Carry", Holding("Carry", 9))};
  carry.transitions = {Go("Empty", "Carry", {{"Carry", ConditionMode::True}}, 0.0f),
                       Go("Carry", "Empty", {{"Carry", ConditionMode::False}}, 0.2f)};
  controller.layers = {base, carry};
  AnimatorInstance animator = Make(controller);

  animator.Update(0.1f);
  EXPECT_FLOAT_EQ(ArmY(animator), 1.0f);
  animator.SetBool("Carry", true);
  animator.Update(0.1f);
  // At weight 0.5 the arm goes from 1 half way towards 9, giving 5. The carry clip also puts the
  // root at 9, so the check on RootX would catch a mask that was ignored.
  EXPECT_FLOAT_EQ(ArmY(animator), 5.0f) << "half way from walk to carry at weight 0.5";
  EXPECT_FLOAT_EQ(RootX(animator), 1.0f) << "the root is outside the mask";
  EXPECT_EQ(animator.CurrentState(0), "Walk");
  EXPECT_EQ(animator.CurrentState(1), "Carry");
  animator.SetBool("Carry", false);
  animator.Update(0.1f);
  // Half of the 0.2 s fade leaves half of the layer's 0.5 weight: 1 + 0.25 * (9 - 1) = 3.
  EXPECT_FLOAT_EQ(ArmY(animator), 3.0f) << "half way through fading the layer out";
  animator.Update(0.1f);
  EXPECT_FLOAT_EQ(ArmY(animator), 1.0f);
}

TEST_F(AnimatorInstanceTest, WrongNamesAndTypesAreReportedAndChangeNothing) {
  AnimatorController controller;
  controller.name = "Bot";
  // The third value is the parameter's starting value, and reading 1.5 back at the end shows that
  // the rejected calls did not write anything.
  controller.parameters = {{"Speed", ParameterType::Float, 1.5f}, {"Walk", ParameterType::Bool}};
  AnimatorLayer layer;
  layer.defaultState = "A";
  layer.states = {State("A", Holding("A", 1))};
  controller.layers = {layer};
  AnimatorInstance animator = Make(controller);
  EXPECT_TRUE(animator.HasParameter("Speed", ParameterType::Float));
  EXPECT_FALSE(animator.HasParameter("Speed", ParameterType::Int));
  // A lookup must match in letter case as well as in type.
  EXPECT_FALSE(animator.HasParameter("speed", ParameterType::Float));
  support::ExpectLog::Error("unknown parameter 'speed'");
  EXPECT_FALSE(animator.SetFloat("speed", 3.0f));
  support::ExpectLog::Error("'Walk' which is a bool, not a trigger");
  EXPECT_FALSE(animator.SetTrigger("Walk"));
  support::ExpectLog::Error("unknown state 'Run'");
  EXPECT_FALSE(animator.Play("Run"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
  EXPECT_EQ(animator.CurrentState(), "A");
}

TEST_F(AnimatorInstanceTest, ClipsAreSharedAndInstancesKeepTheirOwnPlayheads) {
  AnimatorController controller;
  auto clip = std::make_shared<AnimationClip>("Ramp", 1.0f, false);
  clip->Channel("arm").positions = {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}};
  AnimatorLayer layer;
  layer.defaultState = "Ramp";
  layer.states = {State("Ramp", clip)};
  controller.layers = {layer};
  // Both instances are built on one controller object, so any playback state kept in the
  // controller or the clip would leak from one to the other.
  auto shared = std::make_shared<AnimatorController>(controller);
  AnimatorInstance first(shared, skeleton_);
  AnimatorInstance second(shared, skeleton_);
  // The clip rises from 0 to 1 over 1 s, so the arm's y equals the seconds that instance has
  // played.
  first.Update(0.75f);
  second.Update(0.25f);
  EXPECT_FLOAT_EQ(ArmY(first), 0.75f);
  EXPECT_FLOAT_EQ(ArmY(second), 0.25f);
  // A channel added to the shared clip later reaches instances that already bound it.
  clip->Channel("hand").positions = {{0.0f, {0, 0, 7}}};
  // The state points at the same clip object the test still holds, so the edit needs no rebuild,
  // just another update. With a single key, the channel gives 7 at whatever time it is sampled.
  second.Update(0.25f);
  EXPECT_FLOAT_EQ(second.CurrentPose()[2].translation.z, 7.0f);
}

}  // namespace
}  // namespace engine
