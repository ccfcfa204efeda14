/*
 * Buys out the whole second shelter on foot, letting the fixture pick each next pad, then checks
 * that every pad was paid for and that what they open is there.
 */
#include <gtest/gtest.h>

#include "game/economy/buy_pads/BuyController.h"
#include "game/shelter/events/MedicalBed.h"
#include "play/SecondShelter.h"

namespace {

using play::SecondShelter;

TEST_F(SecondShelter, EveryPadIsWalkedToAndBoughtInTurnAndAHintAlwaysSaysWhatToBuyNext) {
  Open();
  const size_t total = world->FindAll<game::BuyController>(true).size();
  EXPECT_GE(total, 30u);
  ASSERT_FALSE(PadsOnShow().empty());
  EXPECT_EQ(PadsOnShow()[0]->object().name, "Sofa Pad") << "a newcomer starts beside the sofa's pad";

  int bought = 0;
  // The count limit ends the loop if pads keep being offered beyond the total. BuyNext fails when
  // no pad on show carries a hint, which is how the hint is checked at every step.
  while (!PadsOnShow().empty() && bought <= static_cast<int>(total)) {
    ASSERT_NO_FATAL_FAILURE(BuyNext()) << "after " << bought << " pads";
    ++bought;
  }
  size_t paid = 0;
  for (game::BuyController* pad : world->FindAll<game::BuyController>(true)) paid += pad->IsBought() ? 1 : 0;
  EXPECT_EQ(paid, total) << "the purchase sequence reaches every pad";

  // What the pads bought stands in the shelter.
  for (const char* opened :
       {"Kitchen", "More Beds", "Shower", "Barbershop", "Recycle Room", "Kitchen Cleaner", "Dorm Cleaner",
        "Emergency Room", "Stage", "Truck Loader", "Reading Table"})
    EXPECT_TRUE(Active(opened)) << opened;
  EXPECT_TRUE(Get<game::MedicalBed>("Emergency Room/Bed 4").isActive);
}

}  // namespace
