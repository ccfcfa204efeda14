/*
 * Drives tweens and sequences through a real World, step by step, and checks the values they
 * write, the callbacks they fire and when they leave the Tweens system. Most tests start a tween
 * on a Transform, advance time with StepFor and then compare positions, scales or angles. Handles
 * stay usable after their tween has gone, which the tests use to ask whether it is still active.
 * Components with routines cover awaiting a tween, where resuming has to wait for a world step.
 */
#include "engine/async/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Tweens.h"
#include "engine/scene/World.h"
#include "support/ExpectLog.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

// Steps until at least the given time has passed, so the last step may overshoot: 0.6 s in steps
// of 0.07 takes nine steps, or 0.63 s. The small slack keeps rounding in t from adding an extra
// step when the time divides evenly.
void StepFor(World& world, float seconds, float step = kFrame) {
  for (float t = 0; t < seconds - 1e-6f; t += step) world.Step(step);
}

// Gives the await tests a routine with an owner. AwaitStored waits on whatever handle is in tween,
// so that has to be set before the call.
class Mover : public Component {
 public:
  std::vector<std::string> notes;
  TweenHandle tween;

  Routine MoveAndNote(Vec3 to) {
    notes.push_back("begin");
    co_await Tween::Move(transform(), to, 0.5f);
    notes.push_back("arrived");
  }
  Routine AwaitStored() {
    co_await tween;
    notes.push_back("resumed");
  }
};

TEST(Tween, MoveLandsExactlyOnItsEndAndDropsItself) {
  World world;
  Transform& box = world.CreateObject("box").transform();
  box.SetPosition({0.1f, 0.2f, 0.3f});
  const Vec3 end{1.7f, -3.1f, 0.7f};
  TweenHandle move = Tween::Move(box, end, 0.5f).Eased(Ease::InOutCubic);
  world.Step(kFrame);
  EXPECT_NE(box.position(), Vec3(0.1f, 0.2f, 0.3f));
  // Steps of 0.07 do not divide the half second: after the first frame, the seventh one reaches
  // about 0.507 s. The end must be written as given, not as computed from an overshooting time.
  StepFor(world, 0.6f, 0.07f);
  EXPECT_EQ(box.position(), end);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(world.GetSystem<Tweens>().ActiveCount(), 0u);
}

TEST(Tween, DefaultEaseIsUsedWhenNoneIsGiven) {
  World world;
  Transform& box = world.CreateObject("box").transform();
  Tween::MoveX(box, 1, 1);
  // The default is taken when a tween is made, so only the second one becomes linear. Half way,
  // out-quad gives 1 - 0.5 * 0.5 = 0.75.
  world.GetSystem<Tweens>().defaultEase = Ease::Linear;
  Transform& other = world.CreateObject("other").transform();
  Tween::MoveX(other, 1, 1);
  StepFor(world, 0.5f, 0.25f);
  EXPECT_NEAR(box.position().x, 0.75f, 1e-5f);  // out-quad, made before the change
  EXPECT_NEAR(other.position().x, 0.5f, 1e-5f);
}

TEST(Tween, GameTimeTweenStandsStillAtScaleZeroWhileAnUnscaledOneRuns) {
  World world;
  Transform& game = world.CreateObject("game").transform();
  Transform& popup = world.CreateObject("popup").transform();
  Tween::MoveX(game, 10, 1).Eased(Ease::Linear);
  Tween::ScaleTo(popup, 2.0f, 1).Eased(Ease::Linear).Unscaled();
  world.time.timeScale = 0;
  StepFor(world, 0.5f, 0.1f);
  EXPECT_EQ(game.position().x, 0.0f);
  EXPECT_NEAR(popup.localScale().x, 1.5f, 1e-4f);
  // From here the game tween starts its first half second while the unscaled one finishes its
  // second, so they end at 5 of 10 and at the full scale of 2.
  world.time.timeScale = 1;
  StepFor(world, 0.5f, 0.1f);
  EXPECT_NEAR(game.position().x, 5.0f, 1e-4f);
  EXPECT_EQ(popup.localScale(), Vec3(2));
}

TEST(Tween, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  World world;
  Transform& a = world.CreateObject("a").transform();
  Transform& b = world.CreateObject("b").transform();
  std::vector<std::string> notes;
  TweenHandle first =
      Tween::MoveX(a, 4, 1).Eased(Ease::Linear).OnComplete([&] { notes.push_back("a complete"); });
  // A kill callback runs on any explicit end: alone after a plain Kill, and after the complete
  // callback when the kill also completes.
  first.OnKill([&] { notes.push_back("a killed"); });
  Tween::MoveX(b, 4, 1).OnComplete([&] { notes.push_back("b complete"); }).OnKill([&] {
    notes.push_back("b killed");
  });
  Tween::ScaleTo(b, 3.0f, 1);
  StepFor(world, 0.25f, 0.125f);
  first.Kill();
  EXPECT_FALSE(first.IsActive());
  // Killing by target ends both the move and the scaling of b, hence 2, and the true makes each
  // jump to its end value first.
  EXPECT_EQ(world.GetSystem<Tweens>().Kill(&b, true), 2u);
  EXPECT_EQ(notes, (std::vector<std::string>{"a killed", "b complete", "b killed"}));
  // A quarter of the way from 0 to 4, since two steps of 0.125 s ran before the kill.
  EXPECT_FLOAT_EQ(a.position().x, 1.0f);
  EXPECT_EQ(b.position().x, 4.0f);
  EXPECT_EQ(b.localScale(), Vec3(3));
  StepFor(world, 1, 0.25f);
  EXPECT_FLOAT_EQ(a.position().x, 1.0f);
  EXPECT_EQ(world.GetSystem<Tweens>().CountOf(&b), 0u);
  first.Complete();  // a handle of a gone tween does nothing
  EXPECT_EQ(notes.size(), 3u);
}

TEST(Tween, ListsAndCountsTheTweensOfATargetAndCompletesThem) {
  World world;
  Transform& box = world.CreateObject("box").transform();
  Tween::MoveX(box, 2, 1);
  Tween::MoveX(box, 3, 2);  // two on one property are allowed: the later one writes last
  TweenHandle kept = Tween::ScaleTo(box, 2.0f, 1).KeepWhenDone();
  EXPECT_EQ(Tween::CountOf(box), 3u);
  EXPECT_EQ(world.GetSystem<Tweens>().Of(&box).size(), 3u);
  // All three are completed and counted, but the kept one stays in the list afterwards, so the
  // count falls to 1 and not to 0.
  EXPECT_EQ(Tween::Complete(box), 3u);
  EXPECT_EQ(box.position().x, 3.0f);
  EXPECT_EQ(Tween::CountOf(box), 1u);
  EXPECT_TRUE(kept.IsComplete());
}

TEST(Tween, DestroyedTargetDropsItsTweensSilently) {
  World world;
  Object& object = world.CreateObject("doomed");
  bool called = false;
  TweenHandle move = Tween::Move(object.transform(), {5, 0, 0}, 1).OnComplete([&] { called = true; });
  // The same flag serves both callbacks, because losing the target must fire neither the complete
  // nor the kill callback.
  move.OnKill([&] { called = true; });
  StepFor(world, 0.1f);
  world.Destroy(object);
  StepFor(world, 1.5f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(world.GetSystem<Tweens>().ActiveCount(), 0u);
}

TEST(Tween, TargetDestroyedFromItsOwnCallbackEndsQuietly) {
  World world;
  Object& object = world.CreateObject("doomed");
  int updates = 0;
  Tween::Move(object.transform(), {5, 0, 0}, 1).OnUpdate([&] {
    // Removes the target at once, while its tween is still in the middle of updating. The tween
    // must not touch the transform again, and the count stays at 3 although many more frames run.
    if (++updates == 3) world.DestroyImmediate(object);
  });
  StepFor(world, 1.5f);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(world.GetSystem<Tweens>().ActiveCount(), 0u);
}

TEST(Tween, YoyoLoopsGoBackAndForthAndEndAtTheStart) {
  World world;
  Transform& box = world.CreateObject("box").transform();
  std::vector<float> turns;
  // Two yoyo loops are one trip out and one back, 1 s in all: x is 1 at 0.5 s, 0.5 at 0.75 s and 0
  // again at the end.
  TweenHandle yoyo = Tween::MoveX(box, 1, 0.5f).Eased(Ease::Linear).Loops(2, LoopMode::Yoyo);
  StepFor(world, 0.5f, 0.125f);
  EXPECT_FLOAT_EQ(box.position().x, 1.0f);
  StepFor(world, 0.25f, 0.125f);
  EXPECT_FLOAT_EQ(box.position().x, 0.5f);
  EXPECT_TRUE(yoyo.IsPlaying());
  StepFor(world, 0.5f, 0.125f);
  EXPECT_EQ(box.position().x, 0.0f);
  EXPECT_FALSE(yoyo.IsActive());
}

TEST(Tween, EndlessLoopKeepsGoingUntilKilledAndRotateByAddsWholeTurns) {
  World world;
  Transform& coin = world.CreateObject("coin").transform();
  Transform& spinner = world.CreateObject("spinner").transform();
  TweenHandle endless = Tween::MoveX(coin, 1, 0.5f).Eased(Ease::Linear).Loops(-1);
  TweenHandle spin = Tween::RotateBy(spinner, {0, 90, 0}, 0.5f).Eased(Ease::Linear).Loops(-1);
  // For the coin, 10.25 s is 20 full loops and half of another, so x is 0.5. The spinner has
  // turned 20.5 * 90 = 1845 degrees, which leaves 45 after five turns.
  StepFor(world, 10.25f, 0.125f);
  EXPECT_TRUE(endless.IsPlaying());
  EXPECT_NEAR(coin.position().x, 0.5f, 1e-3f);
  // 20.5 loops of a quarter turn: five whole turns and a bit more than one eighth.
  EXPECT_NEAR(spinner.eulerAngles().y, 45.0f + 0.0f, 0.5f);
  // Elapsed runs on across loops; it does not start again at 0 with each one.
  EXPECT_NEAR(spin.Elapsed(), 10.25f, 1e-3f);
  endless.Kill();
  spin.Kill();
  StepFor(world, 0.25f, 0.125f);
  EXPECT_NEAR(coin.position().x, 0.5f, 1e-3f);
}

TEST(Tween, RotateByGoesBeyondAWholeTurnAndRotateToTakesTheShortWay) {
  World world;
  Transform& wheel = world.CreateObject("wheel").transform();
  Transform& door = world.CreateObject("door").transform();
  // From 350 to 10 the short way is 20 degrees forward through 0, so the half-way angle is 0; the
  // long way would pass 180.
  door.SetEulerAngles({0, 350, 0});
  Transform& guard = world.CreateObject("guard").transform();
  guard.SetPosition({1, 0, 1});
  Tween::LookAt(guard, {1, 5, 1 - 4}, 0.5f);  // behind it and up: a turn of pitch and yaw
  Tween::RotateBy(wheel, {0, 450, 0}, 1).Eased(Ease::Linear);
  Tween::RotateTo(door, Vec3{0, 10, 0}, 1).Eased(Ease::Linear);
  StepFor(world, 0.5f, 0.25f);
  EXPECT_NEAR(wheel.eulerAngles().y, 225.0f, 0.1f);
  EXPECT_NEAR(door.eulerAngles().y, 0.0f, 0.1f) << "went the long way round";
  StepFor(world, 0.5f, 0.25f);
  // The full 450 degrees are one turn and 90 more. Had the tween reduced the angle first, the
  // half-way check above would have read 45 and not 225.
  EXPECT_NEAR(wheel.eulerAngles().y, 90.0f, 0.1f);
  EXPECT_NEAR(door.eulerAngles().y, 10.0f, 0.1f);
  Vec3 facing = guard.forward();
  EXPECT_NEAR(glm::dot(facing, glm::normalize(Vec3(0, 5, -4))), 1.0f, 1e-5f);
}

TEST(Tween, FromRelativeAndSpeedBased) {
  World world;
  Transform& box = world.CreateObject("box").transform();
  box.SetPosition({2, 0, 0});
  Tween::ScaleTo(box, 1.0f, 0.5f).From(Vec3(0));
  EXPECT_EQ(box.localScale(), Vec3(0));  // the start is applied at once
  // Relative adds 3 to the starting height of 0. With the delay the move ends at 0.75 s, well
  // within the two seconds stepped here.
  Tween::MoveY(box, 3, 0.5f).Relative().Delay(0.25f);
  // With SpeedBased the last argument is a speed and the duration follows from the distance. From
  // x = 2 the tween is at 4 after one second and at 6 after two.
  Tween::MoveX(box, 6, 2).SpeedBased().Eased(Ease::Linear);  // 4 units at 2 per second
  StepFor(world, 1, 0.125f);
  EXPECT_EQ(box.localScale(), Vec3(1));
  EXPECT_NEAR(box.position().x, 4.0f, 1e-4f);
  StepFor(world, 1, 0.125f);
  EXPECT_EQ(box.position(), Vec3(6, 3, 0));
  // A hop takes no plain number as its start, so From reports an error. The expectation is set up
  // before the call that logs it.
  support::ExpectLog::Error("cannot start from");
  Tween::Hop(box, 1, 1, 1).From(2.0f);
}

TEST(Tween, AKeptTweenPlaysBackwardsAndRestarts) {
  World world;
  Transform& panel = world.CreateObject("panel").transform();
  std::vector<std::string> notes;
  // Without KeepWhenDone the tween would be dropped on completing, and the later calls through
  // this handle would do nothing.
  TweenHandle open = Tween::LocalMoveY(panel, 1, 0.5f)
                         .KeepWhenDone()
                         .OnPlay([&] { notes.push_back("play"); })
                         .OnComplete([&] { notes.push_back("complete"); })
                         .OnRewind([&] { notes.push_back("rewind"); });
  StepFor(world, 0.75f, 0.125f);
  EXPECT_TRUE(open.IsActive());
  EXPECT_FALSE(open.IsPlaying());
  EXPECT_EQ(panel.localPosition().y, 1.0f);
  open.PlayBackwards();
  StepFor(world, 0.75f, 0.125f);
  EXPECT_EQ(panel.localPosition().y, 0.0f);
  open.Restart();
  StepFor(world, 0.25f, 0.125f);
  EXPECT_GT(panel.localPosition().y, 0.0f);
  open.Pause();
  float paused = panel.localPosition().y;
  StepFor(world, 0.25f, 0.125f);
  EXPECT_EQ(panel.localPosition().y, paused);
  open.Rewind();
  EXPECT_EQ(panel.localPosition().y, 0.0f);
  // The forward run gives play and complete, and the backward run gives play and then rewind on
  // reaching the start. Restart adds another play and the explicit Rewind the last entry; Pause
  // leaves no note.
  EXPECT_EQ(notes, (std::vector<std::string>{"play", "complete", "play", "rewind", "play", "rewind"}));
}

TEST(Tween, JumpHopAndPunchLandWhereTheyShould) {
  World world;
  Transform& frog = world.CreateObject("frog").transform();
  Transform& ball = world.CreateObject("ball").transform();
  Transform& icon = world.CreateObject("icon").transform();
  // Starting away from the origin shows that the hop returns to where it began and not to zero.
  ball.SetLocalPosition({1, 0.5f, 1});
  float highest = 0;
  // The move is split into two arcs of half a second, each 2 high. At 0.25 s the frog is at the
  // top of the first, a quarter of the way along x.
  Tween::Jump(frog, {4, 0, 0}, 2, 2, 1).Eased(Ease::Linear).OnUpdate([&] {
    highest = std::max(highest, frog.position().y);
  });
  Tween::Hop(ball, 1, 1, 1);
  Tween::PunchScale(icon, Vec3(0.5f), 1);
  StepFor(world, 0.25f, 0.125f);
  EXPECT_NEAR(frog.position().y, 2.0f, 1e-4f);  // top of the first of two arcs
  EXPECT_NEAR(frog.position().x, 1.0f, 1e-4f);
  StepFor(world, 1, 0.125f);
  EXPECT_EQ(frog.position(), Vec3(4, 0, 0));
  EXPECT_NEAR(highest, 2.0f, 1e-4f);
  EXPECT_EQ(ball.localPosition(), Vec3(1, 0.5f, 1));
  EXPECT_EQ(icon.localScale(), Vec3(1));
}

TEST(Tween, NumbersCountAndColoursBlendThroughTheirSetters) {
  World world;
  Object& label = world.CreateObject("label");
  int shown = 0;
  Color tint{1, 1, 1, 1};
  // The first function supplies the starting value and the second receives each new one, so the
  // label itself only owns the tween. Half way from 0 to 250 must arrive as the whole number 125.
  Tween::Count(
      label, [&] { return shown; }, [&](int value) { shown = value; }, 250, 1)
      .Eased(Ease::Linear);
  Tween::Colour(
      label, [&] { return tint; }, [&](Color value) { tint = value; }, Color(1, 0, 0, 0), 1);
  StepFor(world, 0.5f, 0.125f);
  EXPECT_EQ(shown, 125);
  StepFor(world, 0.5f, 0.125f);
  EXPECT_EQ(shown, 250);
  EXPECT_EQ(tint, Color(1, 0, 0, 0));
}

TEST(Tween, SequenceRunsAppendedJoinedAndInsertedPartsInOrder) {
  World world;
  Object& owner = world.CreateObject("owner");
  Transform& a = world.CreateObject("a").transform();
  Transform& b = world.CreateObject("b").transform();
  std::vector<std::string> notes;
  // Builds a callback that appends a text. The text is copied into it because the parameter is
  // gone by the time the callback runs, while notes is shared by reference.
  auto note = [&](std::string text) { return [&notes, text] { notes.push_back(text); }; };
  Sequence sequence = Tween::NewSequence(owner);
  // The move takes 0 to 0.5 s, and the joined scaling starts with it and ends at 0.25. The
  // callback falls at 0.5, the interval lasts until 0.75 and the second move until 1.25. The
  // inserted callback is placed at 0.1 s from the start, whatever was appended before it.
  sequence.Append(Tween::MoveX(a, 1, 0.5f).OnComplete(note("a moved")))
      .Join(Tween::ScaleTo(b, 2.0f, 0.25f).OnComplete(note("b scaled")))
      .AppendCallback(note("call"))
      .AppendInterval(0.25f)
      .Append(Tween::MoveX(a, 3, 0.5f).Eased(Ease::Linear).OnStart(note("a again")))
      .InsertCallback(0.1f, note("inserted"));
  sequence.OnComplete(note("done"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
  EXPECT_EQ(Tween::CountOf(a), 0u);  // the sequence drives them now
  StepFor(world, 0.75f, 0.125f);
  EXPECT_EQ(a.position().x, 1.0f);  // the interval
  StepFor(world, 0.25f, 0.125f);
  // One second in, the second move is half done: midway between 1 and 3.
  EXPECT_NEAR(a.position().x, 2.0f, 1e-4f);
  StepFor(world, 0.25f, 0.125f);
  EXPECT_EQ(a.position().x, 3.0f);
  EXPECT_EQ(b.localScale(), Vec3(2));
  EXPECT_EQ(notes, (std::vector<std::string>{"inserted", "b scaled", "a moved", "call", "a again", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST(Tween, SequenceLoopsAsATweenAndPutsEachPartBackInTurn) {
  World world;
  Object& owner = world.CreateObject("owner");
  Transform& box = world.CreateObject("box").transform();
  int calls = 0;
  Sequence sequence = Tween::NewSequence(owner);
  sequence.Append(Tween::MoveX(box, 1, 0.5f).Eased(Ease::Linear))
      .Append(Tween::MoveX(box, 2, 0.5f).Eased(Ease::Linear))
      .AppendCallback([&] { ++calls; });
  // Unscaled is set on the sequence alone, yet the parts move at time scale 0, because they follow
  // the sequence's clock and not their own.
  sequence.Loops(2, LoopMode::Restart).Unscaled();
  world.time.timeScale = 0;
  // One loop lasts 1 s, so this stops 0.25 s into the second, half way through the first part. The
  // second part has to be put back before the first one writes, or x would stay near 1.
  StepFor(world, 1.25f, 0.125f);
  EXPECT_NEAR(box.position().x, 0.5f, 1e-4f);  // early in the second loop: the first part writes last
  StepFor(world, 1, 0.125f);
  EXPECT_EQ(box.position().x, 2.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(sequence.IsActive());
}

TEST(Tween, SequenceDropsWithItsOwnerAndKillsItsParts) {
  World world;
  Object& owner = world.CreateObject("owner");
  Transform& box = world.CreateObject("box").transform();
  Sequence sequence = Tween::NewSequence(owner);
  TweenHandle part = Tween::MoveX(box, 1, 1);
  sequence.Append(part);
  StepFor(world, 0.25f);
  // Only the sequence's owner is destroyed. The box lives on, so its position can show that the
  // part was killed too and did not carry on by itself.
  world.Destroy(owner);
  StepFor(world, 0.25f);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(part.IsActive());
  float stopped = box.position().x;
  StepFor(world, 1);
  EXPECT_EQ(box.position().x, stopped);
}

TEST(Tween, AwaitingATweenResumesTheRoutineAfterItCompletes) {
  World world;
  auto& mover = world.CreateObject("mover").AddComponent<Mover>();
  static_cast<void>(mover.MoveAndNote({2, 0, 0}));
  // At 0.4 s the half-second move is still running; the next 0.2 s take it past its end.
  StepFor(world, 0.4f);
  EXPECT_EQ(mover.notes, std::vector<std::string>{"begin"});
  StepFor(world, 0.2f);
  EXPECT_EQ(mover.notes.back(), "arrived");
  EXPECT_EQ(mover.transform().position(), Vec3(2, 0, 0));
}

TEST(Tween, AwaitingATweenResumesWhenItIsKilledButNotInsideTheCall) {
  World world;
  auto& mover = world.CreateObject("mover").AddComponent<Mover>();
  // An endless tween does not complete by itself, so the routine can only be resumed by the kill
  // below.
  mover.tween = Tween::ScaleTo(mover.transform(), 2.0f, 5).Loops(-1);
  static_cast<void>(mover.AwaitStored());
  StepFor(world, 0.5f);
  EXPECT_TRUE(mover.notes.empty());
  mover.tween.Kill(true);
  // Kill must return before the routine goes on, so that code after a Kill does not find its state
  // changed by whoever was waiting. The next step resumes it.
  EXPECT_TRUE(mover.notes.empty());
  world.Step(kFrame);
  EXPECT_EQ(mover.notes, std::vector<std::string>{"resumed"});
  // Awaiting a tween that is already gone goes straight on.
  static_cast<void>(mover.AwaitStored());
  EXPECT_EQ(mover.notes.size(), 2u);
  EXPECT_EQ(world.scheduler.PendingCount(), 0u);
}

TEST(Tween, CallbacksMayKillTheirOwnTweenAndStartOthers) {
  World world;
  Transform& box = world.CreateObject("box").transform();
  Tweens& tweens = world.GetSystem<Tweens>();
  int updates = 0;
  int started = 0;
  // Declared apart from its assignment so that the callback can capture it by reference; it is
  // read only later, during a step, when it holds the handle.
  TweenHandle self;
  self = Tween::MoveX(box, 10, 1).OnUpdate([&] {
    ++updates;
    self.Kill();
    // Three tweens are added while the system is in the middle of updating another, so its storage
    // may change under a running callback. All three must still start and finish.
    for (int i = 0; i < 3; ++i) Tween::MoveY(box, 1, 0.1f).OnStart([&] { ++started; });
  });
  StepFor(world, 0.5f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(started, 3);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  bool killedOnce = false;
  TweenHandle twice = Tween::MoveZ(box, 1, 0.5f);
  // Completing already leads to the tween being dropped, so a Kill from within the complete
  // callback could end it twice. The kill callback has to run just once.
  twice.OnComplete([&] { twice.Kill(); }).OnKill([&] {
    EXPECT_FALSE(killedOnce);
    killedOnce = true;
  });
  StepFor(world, 1);
  EXPECT_TRUE(killedOnce);
}

TEST(Tween, FiveHundredTweensReuseTheirPool) {
  World world;
  std::vector<Transform*> boxes;
  for (int i = 0; i < 500; ++i) boxes.push_back(&world.CreateObject("box").transform());
  Tweens& tweens = world.GetSystem<Tweens>();
  for (int round = 0; round < 3; ++round) {
    // Each round starts after the previous 500 have finished, since 0.25 s outlasts the 0.2 s
    // moves. The targets go 1, 2, 3, so the last round leaves x at 3.
    for (Transform* box : boxes) Tween::Move(*box, {1.0f + static_cast<float>(round), 0, 0}, 0.2f);
    EXPECT_EQ(tweens.ActiveCount(), 500u);
    StepFor(world, 0.25f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
  }
  EXPECT_EQ(boxes.back()->position().x, 3.0f);
}

}  // namespace
}  // namespace engine
