#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/hints/HintReward.h"
#include "game/economy/hints/HintsController.h"
#include "game/economy/hints/HintsFeature.h"
#include "game/economy/hints/HintsManager.h"
#include "game/economy/tutorial/TutorialManager.h"
#include "play/Steering.h"

namespace {

/// A new player in the first shelter, led by the hint card and the arrows.
class FirstSteps : public play::Steering {
 protected:
  game::HintsController& Card() { return *world->services.Get<game::HintsFeature>()->controller(); }
  std::string CardText() { return Card().Text->text; }
  uint64_t Money() { return game::MoneyManager::BaseInstance(*world)->Money(); }
};

TEST_F(FirstSteps, TheCardAndTheArrowsLeadToTheMoneyAndTheFirstPadThenToTheNextPads) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_EQ(CardText(), "Walk to the money to pick it up");
  EXPECT_NEAR(Card().PopUpRoot->localScale().x, 0.8f, 1e-3f);
  EXPECT_TRUE(Active("Arrow To Money"));
  EXPECT_FALSE(Active("Arrow To Pad"));

  WalkTo(Find("Tutorial Money Point").transform().position());
  Step(2);
  EXPECT_EQ(CardText(), "Stand still on the pad to pay for it");
  EXPECT_FALSE(Active("Arrow To Money"));
  EXPECT_TRUE(Active("Arrow To Pad"));

  uint64_t before = Money();
  ASSERT_TRUE(StandOn("Bench Pad"));
  Step(3);
  EXPECT_FALSE(Active("Arrow To Pad"));
  auto* hints = game::HintsManager::Instance(*world);
  EXPECT_EQ(hints->currentPriority, game::HintsManager::HintPriority::Simple);
  EXPECT_EQ(CardText(), "Open a sleeping area") << "the bench's own hint was used under the tutorial";
  EXPECT_TRUE(Find("MainTutorialManager").GetComponent<game::TutorialManager>()->ChekIsEnded());

  // The next pad's hint completes with a reward, paid once the camera is back and the
  // countdown has run.
  ASSERT_TRUE(StandOn("Sleeping Area Pad"));
  uint64_t paid = Money();
  EXPECT_EQ(paid, before - 50);
  Step(12);
  EXPECT_EQ(Money(), paid + 30);
  EXPECT_EQ(CardText(), "Set up a money stack");

  // A later run skips the tutorial and opens the next pad's hint at once.
  Restart("FlopHouse1");
  Step(1);
  EXPECT_FALSE(Active("Arrow To Money"));
  EXPECT_EQ(CardText(), "Set up a money stack");
  EXPECT_EQ(Money(), paid + 30);
}

}  // namespace
