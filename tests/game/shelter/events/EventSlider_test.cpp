/*
 * Checks the event progress bar and the rules that turn goals into rewards. SetCheckpointValue
 * fills in the goals, rewards and icons, and UpdateSliderValue then moves the bar and fires the
 * check marks of the row it lands in. The bar is the shipped UI element, so template colours and
 * icons take part in the checks. The last test leaves the bar out and runs the reward and progress
 * functions on plain checkpoint lists.
 */
#include "game/shelter/events/EventSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Tween.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/timers/FeatureWorld.h"
#include "game/kit/activators/Interact.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

// Only the goals vary between tests. The rewards are chosen to show each label form: 200 stays
// whole, 1500 becomes 1.5K and 12000 becomes 12K.
std::vector<Checkpoint> Goals(int a, int b, int c) {
  return {Checkpoint{a, 0.2f, 200}, Checkpoint{b, 0.4f, 1500}, Checkpoint{c, 1.4f, 12000}};
}

/// The shipped bar, made the way an event makes it, with a log of the marks it fires.
struct SliderRig {
  support::FeatureWorld game;
  EventSlider* bar = nullptr;
  std::vector<std::string> marks;

  SliderRig() {
    engine::Object* made = game.ui->GenerateUIElement("UI/Slider/Event_Slider", UI_Priority::Middle);
    bar = made != nullptr ? made->GetComponent<EventSlider>() : nullptr;
    // The pointer stays null when the element or its component cannot be had, so tests assert on
    // it before use.
    if (bar == nullptr) return;
    for (size_t i = 0; i < bar->Checkpoints.size(); ++i) {
      std::string view = std::to_string(i);
      // The listeners hold the rig's address, so a rig must stay where it was made. The row's name
      // is copied into each listener, since it ends with the loop pass.
      bar->Checkpoints[i].CheckMarkOn->Events.AddListener([this, view] { marks.push_back(view + " on"); });
      bar->Checkpoints[i].CheckMarkOff->Events.AddListener([this, view] { marks.push_back(view + " off"); });
    }
  }
  float Settled(int value) {
    // The bar is read only after some frames, which give it time to reach its new place.
    bar->UpdateSliderValue(value);
    game.Step(0.05f, 10);
    return bar->slider->value();
  }
};

TEST(EventSlider, TheBarSitsAtFixedMarksAndEachGoalFiresOnlyTheRowItLandsIn) {
  SliderRig rig;
  ASSERT_NE(rig.bar, nullptr);
  rig.bar->SetCheckpointValue(Goals(5, 10, 15), EventSliderType::WithHobo);
  struct Step {
    int value;
    float bar;
    std::vector<std::string> marks;
  };
  // Goals 5, 10 and 15 sit at 0.12, 0.5 and 1 whatever their values. Below the first, the bar
  // grows in proportion: 3 of 5 gives 0.6 times 0.12, or 0.072. At 12 it stands at 0.66, not at
  // the 0.7 of an even spread from 0.5 to 1. The repeated 5 and 15 expect no marks, because a goal
  // fires once.
  for (const Step& step : {Step{0, 0, {}}, Step{3, 0.072f, {}}, Step{5, 0.12f, {"0 on"}}, Step{5, 0.12f, {}},
                           Step{10, 0.5f, {"0 off", "1 on"}}, Step{12, 0.66f, {}},
                           Step{15, 1, {"0 off", "1 off", "2 on"}}, Step{15, 1, {}}}) {
    // Cleared at each step, so that the list holds only what this value fired.
    rig.marks.clear();
    EXPECT_NEAR(rig.Settled(step.value), step.bar, 1e-4f) << step.value;
    EXPECT_EQ(rig.marks, step.marks) << step.value;
  }
  EXPECT_EQ(rig.bar->AchievedCheckpoint, 15);

  // A jump over goals fires only the row it lands in.
  SliderRig jump;
  jump.bar->SetCheckpointValue(Goals(5, 10, 15), EventSliderType::WithHobo);
  // From nothing to 11 passes the goals 5 and 10 in one call. Row 0 is only switched off and never
  // reports being on.
  jump.bar->UpdateSliderValue(11);
  EXPECT_EQ(jump.marks, (std::vector<std::string>{"0 off", "1 on"}));
}

TEST(EventSlider, TheLabelsShowRewardsAndGoalsAndOnlyTheChosenIconsLightUp) {
  SliderRig rig;
  ASSERT_NE(rig.bar, nullptr);
  rig.bar->SetCheckpointValue(Goals(3, 6, 10), EventSliderType::WithTickets);
  EXPECT_EQ(rig.bar->Checkpoints[0].RewardText->text, "200");
  EXPECT_EQ(rig.bar->Checkpoints[1].RewardText->text, "1.5K");
  EXPECT_EQ(rig.bar->Checkpoints[2].RewardText->text, "12K");
  EXPECT_EQ(rig.bar->Checkpoints[2].CountText->text, "10");
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(rig.bar->TicketIcons[i]->activeSelf());
    EXPECT_FALSE(rig.bar->HoboIcons[i]->activeSelf()) << "the other set stays as the template has it";
  }

  // Shares drawn by the pandemic: their worked-out numbers are shown.
  std::vector<PercentCheckpoint> shares{{10, 19, 1, 950}, {50, 38, 6, 1900}, {100, 100, 12, 5000}};
  // The third number of a share is its goal and the fourth its reward, so the second row counts to
  // 6 and the last shows 5000 as 5K.
  rig.bar->SetCheckpointValue(shares, EventSliderType::WithHobo);
  EXPECT_EQ(rig.bar->_checkpointsValue[1].goal, 6);
  EXPECT_EQ(rig.bar->Checkpoints[2].RewardText->text, "5K");
  EXPECT_TRUE(rig.bar->HoboIcons[0]->activeSelf());

  rig.bar->UpdateCheckpointVisual(1, 7, 2500.5f);
  EXPECT_EQ(rig.bar->Checkpoints[1].CountText->text, "7");
  // A direct update writes the amount in full, unlike the shortened form that SetCheckpointValue
  // gives.
  EXPECT_EQ(rig.bar->Checkpoints[1].RewardText->text, "2500.5");
  rig.bar->UpdateCheckpointVisual(3, 1, 1);  // no such view: nothing
}

TEST(EventSlider, TheBlinkRunsOnceAndStoppingItRestoresTheTemplateColours) {
  SliderRig rig;
  ASSERT_NE(rig.bar, nullptr);
  engine::ImageView* fill = rig.bar->slider->fillRect->object().GetComponent<engine::ImageView>();
  engine::ImageView* background = rig.bar->sliderBackground.Get();
  // Both colours are saved before any blinking, as the template's values to compare with later.
  engine::Color fillColour = fill->colour;
  engine::Color backgroundColour = background->colour;

  rig.bar->StopBlinking();  // nothing runs: nothing changes
  EXPECT_EQ(fill->colour, fillColour);

  rig.bar->StartBlinking();
  rig.bar->StartBlinking();
  // A second start must not stack tweens: the later one would take a half-blinked colour as its
  // starting point.
  EXPECT_EQ(engine::Tween::CountOf(*fill), 1u) << "one pair of tweens";
  rig.game.Step(0.05f, 6);
  EXPECT_NE(background->colour, backgroundColour);
  rig.bar->StopBlinking();
  // Checked without another step, so stopping must put the colours back at once.
  EXPECT_EQ(fill->colour, fillColour);
  EXPECT_EQ(background->colour, backgroundColour);
  EXPECT_EQ(engine::Tween::CountOf(*background), 0u);
  EXPECT_FALSE(rig.bar->isBlinking);
}

TEST(EventSlider, ABarStillShownGoesWithTheNextSceneLoad) {
  SliderRig rig;
  ASSERT_NE(rig.bar, nullptr);
  // The bar is destroyed by the scene load, so a handle is used to ask whether it still exists.
  engine::Handle<EventSlider> bar(rig.bar);
  rig.bar->ShowTimer();
  EXPECT_TRUE(rig.bar->TimerPad->activeSelf());
  rig.game.world.buildList = {"Nowhere"};
  // The builder adds nothing and reports success, which makes the load go through with an empty
  // scene.
  rig.game.world.SetSceneBuilder([](engine::World&, engine::Scene&) { return true; });
  ASSERT_TRUE(rig.game.world.LoadScene("Nowhere"));
  rig.game.Step(0.02f, 2);
  EXPECT_EQ(bar.Get(), nullptr);
}

TEST(CheckpointRules, RewardsFollowTheMoneyBagAndProgressPassesOneGoalAtATime) {
  std::vector<Checkpoint> checkpoints{{3, 0.2f, 7}, {6, 0.4f, 8}, {10, 1.4f, 9}};
  UpdateRewardsFromMoneyBag(checkpoints, 0, "Test: ");
  EXPECT_EQ(checkpoints[0].reward, 7) << "an empty bag keeps the rewards";
  UpdateRewardsFromMoneyBag(checkpoints, 1234, "Test: ");
  // The reward is the bag times the coefficient, rounded to the nearest hundred: 1234 times 0.2 is
  // 246.8 and gives 200, times 0.4 is 493.6 and gives 500, and times 1.4 is 1727.6 and gives 1700.
  EXPECT_EQ(checkpoints[0].reward, 200);
  EXPECT_EQ(checkpoints[1].reward, 500);
  EXPECT_EQ(checkpoints[2].reward, 1700);
  EXPECT_TRUE(support::ExpectLog::Contains(
      engine::LogLevel::Info, "Test: Checkpoint 2: Coeff = 1.4, Reward = 1700, MoneyBagValue = 1234"));

  CheckpointProgress progress;
  std::vector<int> earned;
  // Count 3 meets the first goal and earns 200. The jump to 10 passes only goal 6, for 500, and 11
  // then passes goal 10, for 1700. At 12 no goal is left, so the money and the index stay as they
  // are.
  for (int count : {1, 2, 3, 10, 11, 12}) {
    progress.Advance(checkpoints, count);
    earned.push_back(progress.earnedMoney);
  }
  // The jump to 10 passes one goal only; the next steps pass the rest, each replacing the last.
  EXPECT_EQ(earned, (std::vector<int>{0, 0, 200, 500, 1700, 1700}));
  EXPECT_EQ(progress.currentCheckpointIndex, 3);
}

}  // namespace
}  // namespace game
