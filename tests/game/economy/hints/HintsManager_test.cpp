/*
 * Drives the hint card through its manager and checks what the player would see: text, slider,
 * badge, scale and reward popups. Simple hints, incidents and tutorials compete for one card, and
 * the tests start them in overlapping orders to pin down who holds it and who gets it back.
 * Completions take time, so a test calls the manager, steps frames and only then looks. The short
 * waits of about 0.7 s land in the middle of a completion, the longer ones after it.
 */
#include "game/economy/hints/HintsManager.h"

#include <gtest/gtest.h>

#include "engine/camera/SceneCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "game/economy/hints/HintsFixture.h"
#include "game/kit/camera/CameraManager.h"

namespace {

using Priority = game::HintsManager::HintPriority;
using hints_test::HintsWorld;

// HintsWorld gives each test a fresh world, card and manager, so hints, popups and priorities do
// not leak from one test into the next.
class HintCard : public testing::Test, public HintsWorld {};

TEST_F(HintCard, BuyingThePadOnTheCardCompletesItRewardsItAndShowsTheNextUntilNoneIsLeft) {
  auto first = AddHint("Reception");
  AddHint("Kitchen", 3);
  EXPECT_FLOAT_EQ(CardScale(), 0) << "the card starts hidden";
  manager->Open();
  Play(1);
  EXPECT_EQ(CardText(), "Buy Reception");
  EXPECT_NEAR(CardScale(), 0.8f, 1e-4f);
  EXPECT_TRUE(manager->showed);
  EXPECT_EQ(view->SliderText->text, "0/1");

  // The number is the hint's place in the order of adding: 0 is Reception and 1 is Kitchen. The
  // call marks the hint used at once, while the slider, badge and popup follow over the next
  // frames.
  static_cast<void>(manager->CloseAndOpen(0));
  EXPECT_TRUE(first->used);
  Play(0.7);
  EXPECT_FLOAT_EQ(view->Slider->value(), 1) << "the slider fills first";
  EXPECT_TRUE(BadgeShown());
  ASSERT_EQ(Rewards().size(), 1u);
  EXPECT_EQ(Rewards()[0]->hint.Name, "Reception");
  Play(2.5);
  EXPECT_EQ(CardText(), "Buy Kitchen");
  EXPECT_EQ(view->SliderText->text, "0/3");
  EXPECT_FALSE(BadgeShown());
  EXPECT_NEAR(CardScale(), 0.8f, 1e-4f);

  static_cast<void>(manager->CloseAndOpen(1));
  bool kitchenPaid = false;
  // Polls every 0.1 s for 3 s, because the popup lives for a limited time and one look could miss
  // it. It compares names so that a popup left from Reception cannot count as Kitchen's.
  for (int step = 0; step < 30; ++step) {
    Play(0.1);
    for (game::HintReward* reward : Rewards()) kitchenPaid = kitchenPaid || reward->hint.Name == "Kitchen";
  }
  EXPECT_TRUE(kitchenPaid) << "the second hint's popup";
  EXPECT_EQ(manager->LastOpened, nullptr);
  EXPECT_FALSE(manager->showed);
  EXPECT_FLOAT_EQ(CardScale(), 0) << "after the last hint the card hides";
  Play(3);
  EXPECT_TRUE(Rewards().empty()) << "each popup goes once it has paid";
}

TEST_F(HintCard, CompletingWhileHiddenOrTwiceAtOncePaysAtMostOnceForTheHintItBeganOn) {
  AddHint("Reception");
  auto unpaid = AddHint("Kitchen", 1, /*reward=*/false);
  // Hidden: no badge and no popup.
  static_cast<void>(manager->CompleteHint());
  // The manager has hints but was never opened, so a completion asked for now has no visible card
  // to work on and must leave no trace once its usual time has passed.
  Play(1);
  EXPECT_TRUE(Rewards().empty());
  EXPECT_FALSE(BadgeShown());

  manager->Open();
  Play(1);
  // Both calls come before any frame is stepped, so the second meets a completion still under way.
  // Exactly one popup is expected below.
  static_cast<void>(manager->CompleteHint());
  static_cast<void>(manager->CompleteHint());
  // A tutorial takes the card during the completion; the reward is still the pad's.
  static_cast<void>(manager->StartTutorialHints(std::vector<game::Hint>{Plain("Step")}));
  Play(0.7);
  ASSERT_EQ(Rewards().size(), 1u);
  EXPECT_EQ(Rewards()[0]->hint.Name, "Reception");
  Play(2.3);

  // A hint without a reward completes without a popup.
  manager->ShowHint(unpaid);
  // The wait lets the hint appear first; completing a hidden card shows no popup anyway and would
  // prove nothing about the missing reward.
  Play(1);
  static_cast<void>(manager->CompleteHint());
  Play(0.7);
  EXPECT_TRUE(Rewards().empty());
  Play(2.3);
  EXPECT_TRUE(Rewards().empty());
}

TEST_F(HintCard, IncidentsAndTutorialsTakeTheCardAndGiveItBack) {
  AddHint("Reception");
  manager->Open();
  Play(1);

  // A tutorial started during an incident returns to that incident.
  static_cast<void>(manager->ShowIncidentHint(Plain("Food fight")));
  Play(1);
  EXPECT_EQ(manager->currentPriority, Priority::Incident);
  EXPECT_EQ(CardText(), "Food fight");
  EXPECT_FALSE(view->Slider->object().activeSelf()) << "incident hints have no slider";
  EXPECT_EQ(view->Image->colour, manager->IncidentBG);
  // The tutorial outranks the incident and takes the default background, but the incident is
  // remembered underneath it.
  static_cast<void>(manager->StartTutorialHints(std::vector<game::Hint>{Plain("Step 1"), Plain("Step 2")}));
  Play(1);
  EXPECT_EQ(manager->currentPriority, Priority::Tutorial);
  EXPECT_EQ(CardText(), "Step 1");
  EXPECT_EQ(view->Image->colour, manager->DefaultBG);
  manager->Open();
  EXPECT_EQ(manager->LastOpened->Name, "Step 1") << "simple hints wait under a tutorial";
  static_cast<void>(manager->ShowNextTutorialHint());
  Play(3);
  EXPECT_EQ(CardText(), "Step 2");
  // Step 2 is the last hint, so asking for the next one ends the tutorial and hands the card back
  // to the remembered incident.
  static_cast<void>(manager->ShowNextTutorialHint());
  Play(3);
  EXPECT_EQ(manager->currentPriority, Priority::Incident);
  EXPECT_EQ(CardText(), "Food fight");

  // An incident that ends during a tutorial is forgotten: the tutorial's end opens simple hints.
  static_cast<void>(manager->StartTutorialHints(std::vector<game::Hint>{Plain("Only step")}));
  Play(1);
  // An incident raised under a tutorial does not take the card; the text stays on the tutorial's
  // step.
  static_cast<void>(manager->ShowIncidentHint(Plain("Fire")));
  Play(1);
  EXPECT_EQ(CardText(), "Only step");
  // Closing the incident before the tutorial ends decides the outcome: with nothing left to return
  // to, the end of the tutorial falls through to the simple hint.
  static_cast<void>(manager->CloseIncidentHint());
  static_cast<void>(manager->EndTutorialHints());
  Play(3);
  EXPECT_EQ(manager->currentPriority, Priority::Simple);
  EXPECT_EQ(CardText(), "Buy Reception");
}

TEST_F(HintCard, TwoTutorialStepsInOneCompletionStopAtTheLastHint) {
  static_cast<void>(manager->StartTutorialHints(std::vector<game::Hint>{Plain("A"), Plain("B")}));
  Play(1);
  static_cast<void>(manager->ShowNextTutorialHint());
  // The second call arrives while the first completion is still running. With two hints the index
  // may reach 1 and no further, so the two requests must not step past the end of the list.
  static_cast<void>(manager->ShowNextTutorialHint());
  Play(3);
  EXPECT_EQ(manager->currentTutorialIndex, 1);
  EXPECT_EQ(CardText(), "B");
  // A step whose group ends during its completion does nothing after it.
  static_cast<void>(manager->StartTutorialHints(std::vector<game::Hint>{Plain("C"), Plain("D")}));
  Play(1);
  static_cast<void>(manager->ShowNextTutorialHint());
  // The group is gone before the step's completion finishes. That completion must not touch the
  // removed hints, so the text stays at C, and with no simple hints added the card ends up hidden.
  static_cast<void>(manager->EndTutorialHints());
  Play(3);
  EXPECT_EQ(manager->currentPriority, Priority::Simple);
  EXPECT_FALSE(manager->tutorialHints.has_value());
  EXPECT_EQ(CardText(), "C");
  EXPECT_FALSE(manager->showed);
}

TEST_F(HintCard, SliderStepsCountForEveryHintButMoveOnlyTheOneOnTheCard) {
  auto shown = AddHint("Reception", 3);
  auto waiting = AddHint("Kitchen", 2);
  manager->Open();
  Play(1);
  // Kitchen is not on the card, so its own count rises to 1 while the card keeps showing
  // Reception's 0/3. The unknown name on the next line matches no hint and changes nothing.
  static_cast<void>(manager->AddToDefaultHintSlider("Kitchen"));
  static_cast<void>(manager->AddToDefaultHintSlider("Nobody"));
  Play(1);
  EXPECT_EQ(waiting->currentSliderValue(), 1);
  EXPECT_EQ(view->SliderText->text, "0/3");
  static_cast<void>(manager->AddToDefaultHintSlider("Reception"));
  Play(1);
  EXPECT_EQ(view->SliderText->text, "1/3");
  EXPECT_FLOAT_EQ(view->Slider->value(), 1);
  // Reception already stands at 1, so five more steps would make 6; the count stops at its maximum
  // of 3.
  for (int i = 0; i < 5; ++i) shown->AddToSlider();
  EXPECT_EQ(shown->currentSliderValue(), 3) << "held at the maximum";

  static_cast<void>(manager->CloseAndOpen(0));
  Play(3);
  EXPECT_EQ(CardText(), "Buy Kitchen");
  EXPECT_FLOAT_EQ(view->Slider->value(), 0) << "a hint's slider starts at 0 on screen";

  // Tutorial steps move only the current tutorial hint, and only under a tutorial.
  static_cast<void>(manager->AddToTutorialHintSlider("Kitchen"));
  // No tutorial is running, so the tutorial call above leaves Kitchen at the 1 it got earlier,
  // although Kitchen is on the card.
  EXPECT_EQ(waiting->currentSliderValue(), 1);
  game::Hint step = Plain("Collect");
  step.SliderMaxValue = 2;
  static_cast<void>(manager->StartTutorialHints(std::vector<game::Hint>{step}));
  Play(1);
  static_cast<void>(manager->AddToTutorialHintSlider("Collect"));
  Play(1);
  EXPECT_EQ(view->SliderText->text, "1/2");
}

TEST_F(HintCard, BadIdsAndAMissingHintDoNothing) {
  AddHint("Reception");
  manager->Open();
  Play(1);
  // One hint exists, so 0 is the only valid number; 5 is past the end and -1 before the start.
  static_cast<void>(manager->CloseAndOpen(5));
  static_cast<void>(manager->Close(-1));
  // With the current hint cleared by hand, a press on the card and a reward request have nothing
  // to work on and must return without a popup.
  manager->LastOpened = nullptr;
  manager->PresOnHint();
  manager->SpawnReward();
  Play(2);
  EXPECT_TRUE(Rewards().empty());
  EXPECT_FALSE(manager->hints[0]->used);
}

TEST_F(HintCard, PressingTheCardShowsTheHintsTargetWhileTheCameraFollowsThePlayer) {
  engine::Object& rig = world.CreateObject("Rig");
  engine::Object& lens = world.CreateObject("Main Camera", &rig.transform());
  lens.AddComponent<engine::SceneCamera>();
  lens.AddComponent<engine::CameraBrain>();
  std::vector<engine::VirtualCamera*> cameras;
  // The order of the names fixes the indices used below: 0 to 2 are the three main cameras, 3 and
  // 4 the two that show a target.
  for (const char* name : {"Normal", "Left", "Right", "Show 1", "Show 2"})
    cameras.push_back(&world.CreateObject(name, &rig.transform()).AddComponent<engine::VirtualCamera>());
  auto& camera = rig.AddComponent<game::CameraManager>([&](game::CameraManager& made) {
    made.config = std::make_shared<game::CameraConfig>();
    made.MainCamera = cameras[0];
    made.MainCameraL = cameras[1];
    made.MainCameraR = cameras[2];
    made.AditionCamera1 = cameras[3];
    made.AditionCamera2 = cameras[4];
  });
  Play(0.1);
  auto hint = AddHint("Reception");
  engine::Object& pad = world.CreateObject("Pad");
  hint->CameraLookPoint = &pad.transform();
  manager->Open();
  Play(1);
  // Pressing the card is tested only while the camera is on the player, so the focus is asserted
  // first; otherwise the next check could pass for the wrong reason.
  ASSERT_TRUE(camera.isFocused());
  view->PressOnHint();
  EXPECT_FALSE(camera.isFocused());
  EXPECT_EQ(camera.ActiveCamera->follow.Get(), &pad.transform());
  // Long enough for the showing to end and the camera to return to the player by itself.
  Play(4);
  ASSERT_TRUE(camera.isFocused());
  // The hint still refers to the pad's transform after this, so the press has to notice that the
  // target is gone and leave the camera where it is.
  world.Destroy(pad);
  Play(0.1);
  view->PressOnHint();
  EXPECT_TRUE(camera.isFocused()) << "a target that has gone is not shown";
}

TEST_F(HintCard, AGoneShelterLeavesTheCardHiddenAndASecondManagerRemovesItself) {
  // Held by a weak handle: the second manager's memory is gone once it has removed itself.
  engine::Handle<game::HintsManager> second(&NewManager());
  Play(0.1);
  // The manager that came first stays the registered one, and the later one gives way.
  EXPECT_EQ(game::HintsManager::Instance(world), manager);
  EXPECT_TRUE(!second || second->IsDestroying());

  AddHint("Reception");
  manager->Open();
  Play(1);
  static_cast<void>(manager->CompleteHint());
  Play(0.8);
  ASSERT_TRUE(BadgeShown());
  // The manager goes 0.8 s into a completion, with the badge showing. The card belongs to the run
  // and outlives it, so the unfinished completion must still leave the card hidden and without its
  // badge.
  world.Destroy(manager->object());
  Play(1);
  EXPECT_FLOAT_EQ(CardScale(), 0);
  EXPECT_FALSE(BadgeShown());
  EXPECT_EQ(game::HintsManager::Instance(world), nullptr);

  // The fixture's pointer refers to the destroyed manager until it is replaced here, and AddHint
  // goes through that pointer.
  manager = &NewManager();
  AddHint("Kitchen");
  manager->Open();
  Play(1);
  EXPECT_EQ(CardText(), "Buy Kitchen");
  EXPECT_NEAR(CardScale(), 0.8f, 1e-4f);
}

}  // namespace
