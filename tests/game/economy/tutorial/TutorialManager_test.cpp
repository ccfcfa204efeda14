/*
 * Tests a tutorial that fires a list of stages one after another and remembers when it has ended.
 * Loading either starts it, which fires the first stage at once, or runs the second-run actions if
 * an end is saved. Separate probes count the calls, and since they sit on objects of their own,
 * their counts go on when a tutorial is destroyed and made again.
 */
#include "game/economy/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>

#include "game/framework/timers/FeatureWorld.h"
#include "game/kit/activators/KitProbe.h"

namespace {

using game::TutorialManager;
using kit_test::Probe;
using kit_test::Wire;

/// A shelter's tutorial with stages that each hit a probe of their own, saving into memory.
class Tutorial : public testing::Test {
 protected:
  // Takes at most 3 stages, as there are three stage probes to wire.
  TutorialManager& Make(int stageCount) {
    engine::Object& object = game.world.CreateObject("MainTutorialManager");
    auto& made = object.AddComponent<TutorialManager>([&](TutorialManager& tutorial) {
      tutorial.Key = "Tutorial";
      for (int i = 0; i < stageCount; ++i) {
        game::ActionWithName<> stage;
        stage.name = "Stage " + std::to_string(i);
        Wire(stage.Actions, *stages[i], "Hit");
        tutorial.Stages.push_back(stage);
      }
      Wire(tutorial.OnStartTutorial, *started, "Hit");
      Wire(tutorial.OnEndTutorial, *ended, "Hit");
      Wire(tutorial.SecondRun, *again, "Hit");
    });
    return made;
  }
  Probe& NewProbe() { return game.world.CreateObject("probe").AddComponent<Probe>(); }
  // Looks only for the presence of the key, which must match the Key set in Make.
  bool SavedEnded() {
    return game.saves.values.contains({game::SaveFileVariant::FlopHouseSpecific, "Tutorial"});
  }

  // Must stay above the probes: members are initialized in order, and NewProbe creates objects in
  // this world.
  support::FeatureWorld game;
  Probe* stages[3] = {&NewProbe(), &NewProbe(), &NewProbe()};
  Probe* started = &NewProbe();
  Probe* ended = &NewProbe();
  Probe* again = &NewProbe();
};

TEST_F(Tutorial, EachActivationFiresTheNextStageAndTheLastEndsTheTutorialForThisShelter) {
  TutorialManager& tutorial = Make(3);
  tutorial.Load();
  EXPECT_EQ(started->hits, 1);
  EXPECT_EQ(stages[0]->hits, 1);
  // Holds the index of the next stage to fire, not of the one that has just fired.
  EXPECT_EQ(tutorial.currentStage, 1);

  tutorial.ActivateByPriority(0);
  tutorial.ActivateByPriority(2);
  EXPECT_EQ(stages[1]->hits, 0) << "a stage number that is not the next one does nothing";
  tutorial.ActivateByPriority(1);
  EXPECT_EQ(stages[1]->hits, 1);
  EXPECT_FALSE(SavedEnded());
  tutorial.Activate();
  EXPECT_EQ(stages[2]->hits, 1);
  EXPECT_EQ(ended->hits, 1) << "the end comes with the last stage";
  EXPECT_TRUE(SavedEnded());
  tutorial.Activate();
  EXPECT_EQ(ended->hits, 1);

  // The next visit runs the second-run actions instead of the stages.
  game.world.Destroy(tutorial.object());
  game.Step(0.02f);
  TutorialManager& later = Make(3);
  later.Load();
  EXPECT_EQ(again->hits, 1);
  // The stages are dropped on a second run, so later activations have nothing to fire.
  EXPECT_TRUE(later.Stages.empty());
  EXPECT_EQ(stages[0]->hits, 1);
  EXPECT_EQ(started->hits, 1);
}

TEST_F(Tutorial, WithNoStageLeftNothingIsTakenAndTheEndComesOnce) {
  // None authored.
  TutorialManager& empty = Make(0);
  empty.Load();
  EXPECT_EQ(ended->hits, 1);
  EXPECT_TRUE(SavedEnded());
  // Without this, the saved end would send the next tutorial down the second-run path.
  game.saves.values.clear();
  game.world.Destroy(empty.object());
  game.Step(0.02f);

  // The last stage's own actions activate the tutorial again.
  ended->hits = 0;
  TutorialManager& tutorial = Make(1);
  // Added after the probe's hit, so the tutorial is called again while its only stage is still
  // firing. The index must already have moved on by then, or the stage would fire twice.
  Wire(tutorial.Stages[0].Actions, tutorial, "Activate");
  tutorial.Load();
  EXPECT_EQ(stages[0]->hits, 1);
  EXPECT_EQ(tutorial.currentStage, 1);
  EXPECT_EQ(ended->hits, 1);
  EXPECT_TRUE(SavedEnded());
}

TEST_F(Tutorial, ASecondStartFromTheLoadingCoverTakesNoStageInEitherOrder) {
  TutorialManager& loadedFirst = Make(3);
  loadedFirst.Load();
  loadedFirst.StartTutorial();  // the cover lifts after the shelter has started it
  EXPECT_EQ(stages[0]->hits, 1);
  EXPECT_EQ(stages[1]->hits, 0) << "the first stage is not skipped";
  EXPECT_EQ(started->hits, 1);
  loadedFirst.ActivateByPriority(1);
  EXPECT_EQ(stages[1]->hits, 1) << "the scene's own wiring still advances it";
  game.world.Destroy(loadedFirst.object());
  game.Step(0.02f);

  // The first tutorial never reached its end, so nothing is saved and this one starts normally;
  // the probe counts continue from 1.
  TutorialManager& coverFirst = Make(3);
  coverFirst.StartTutorial();
  coverFirst.Load();
  EXPECT_EQ(stages[0]->hits, 2);
  EXPECT_EQ(coverFirst.currentStage, 1);
  EXPECT_EQ(started->hits, 2);
  // Stages 1 and 2 remain, so two activations reach the end.
  coverFirst.Activate();
  coverFirst.Activate();
  EXPECT_TRUE(SavedEnded());
  coverFirst.StartTutorial();
  EXPECT_EQ(started->hits, 2) << "an ended tutorial does not start again";
}

}  // namespace
