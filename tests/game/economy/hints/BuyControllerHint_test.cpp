/*
 * Follows the hint attached to a purchase pad: it is filled from the pad's fields, registered with
 * the hints manager, shown on the card and completed when the pad is bought. Each pad must load
 * its hint before registering it, which Register() takes care of. A pad that starts a tutorial
 * behaves differently on purchase: it does not save its used flag at once, and it hands over to
 * the tutorial group.
 */
#include "game/economy/hints/BuyControllerHint.h"

#include <gtest/gtest.h>

#include "game/economy/hints/HintsFixture.h"

namespace {

using hints_test::HintsWorld;

class PadHint : public testing::Test, public HintsWorld {
 protected:
  game::BuyControllerHint& MakePad(const std::string& name, bool startTutorial = false) {
    engine::Object& pad = world.CreateObject(name);
    return pad.AddComponent<game::BuyControllerHint>([&](game::BuyControllerHint& hint) {
      hint.Key = name;
      // Needs the key set first, because it extends it: "Bed A" is then saved under "Bed A_Hint".
      hint.AddHintToKey();
      hint.HintText = "Buy the " + name;
      hint.Icon = "🛏";
      hint.SliderMaxValue = 2;
      hint.Reward = 250;
      hint.StartTutorial = startTutorial;
      hint.tutorialGroup = group;
    });
  }
  /// As the purchase sequence does at scene start.
  void Register(game::BuyControllerHint& pad) {
    // Load() prepares the hint and its saved used flag, so it has to come before the hint is
    // handed to the manager.
    pad.Load();
    pad.id = manager->AddHint(pad.Hint);
  }
  std::optional<std::string> Saved(const std::string& key) {
    return saves.LoadText(key, game::SaveFileVariant::FlopHouseSpecific);
  }

  game::HintsGrop* group =
      &world.CreateObject("Group").AddComponent<game::HintsGrop>([](game::HintsGrop& made) {
        made.Hints = {Plain("Pick up the money"), Plain("Pay at the pad")};
      });
};

TEST_F(PadHint, LoadsItsHintFromThePadAndItsSavedUseAndCompletesItWhenBought) {
  // Stored before the pad loads, as if it had been bought in an earlier run.
  saves.SaveText("True", "Bed A_Hint", game::SaveFileVariant::FlopHouseSpecific);
  auto& bought = MakePad("Bed A");
  auto& next = MakePad("Bed B");
  Register(bought);
  Register(next);
  EXPECT_TRUE(bought.Hint->used);
  EXPECT_EQ(next.Hint->Name, "Bed B");
  EXPECT_EQ(next.Hint->CameraLookPoint.Get(), &next.transform());
  EXPECT_EQ(next.Hint->Reward, 250);
  // Ids follow the order of registration from 0, and a used hint still takes its place.
  EXPECT_EQ(next.id, 1);

  manager->Open();
  Play(1);
  EXPECT_EQ(CardText(), "Buy the Bed B") << "a hint used in an earlier run is skipped";
  EXPECT_EQ(view->Icon->text, "🛏");
  next.Activate();
  EXPECT_EQ(Saved("Bed B_Hint"), "True");
  Play(3);
  EXPECT_FALSE(manager->showed);
  ASSERT_EQ(Rewards().size(), 1u);
  EXPECT_EQ(Rewards()[0]->Reward, 250);
}

TEST_F(PadHint, APadThatStartsATutorialLeavesItsFlagToTheSavePointsAndStartsTheGroupOnce) {
  auto& pad = MakePad("Reception", /*startTutorial=*/true);
  Register(pad);
  manager->Open();
  Play(1);
  pad.Activate();
  // Compare the plain pad above, whose flag is stored as soon as it is bought.
  EXPECT_FALSE(Saved("Reception_Hint").has_value());
  Play(3);
  EXPECT_EQ(manager->currentPriority, game::HintsManager::HintPriority::Tutorial);
  EXPECT_EQ(CardText(), "Pick up the money");

  // Once saved (a shelter change, a pause), buying it again starts nothing.
  static_cast<void>(manager->EndTutorialHints());
  Play(3);
  // The saved flag is what makes the second purchase differ: the priority stays Simple and does
  // not switch to Tutorial again.
  pad.Save();
  EXPECT_EQ(Saved("Reception_Hint"), "True");
  pad.Activate();
  Play(3);
  EXPECT_EQ(manager->currentPriority, game::HintsManager::HintPriority::Simple);
}

}  // namespace
