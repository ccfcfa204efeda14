// The hobos with a need of the first shelter as shipped: one comes when an earlier pad is
// bought and waits, goes in when its room is bought, is served there and leaves; once gone it
// never comes back, on later visits either.
#include <gtest/gtest.h>

#include "game/economy/currencies/MoneyManager.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/spawning/HoboWithNeeds.h"
#include "game/shelter/zones/EventActor.h"
#include "play/Steering.h"

namespace {

class SpecialHobos : public play::Steering {
 protected:
  /// Buys the pads in turn, on foot, with money granted for each.
  void Buy(std::initializer_list<const char*> pads) {
    for (const char* pad : pads) {
      game::MoneyManager::BaseInstance(*world)->Add(1000, game::MoneySourceType::Other);
      // Up the middle of the aisle, where nothing stands, then across to the pad.
      const engine::Vec3 at = Find(pad).transform().position();
      WalkTo({0, 0, Player().transform().position().z});
      WalkTo({0, 0, at.z});
      ASSERT_TRUE(StandOn(pad, 20)) << pad;
    }
  }
  engine::Object* KitchenHobo() { return world->Find("Kitchen Hobo"); }
  bool KitchenHoboLeft() {
    return world->services.Get<game::ISaveFeature>()->Load("HoboWithNeeds_Kitchen_WasActivated", false,
                                                           game::SaveFileVariant::FlopHouseSpecific);
  }
};

TEST_F(SpecialHobos, TheHungryHoboComesWaitsIsServedWhenTheKitchenIsBoughtAndLeavesForGood) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_EQ(world->Find("Wardrobe Hobo"), nullptr);
  Buy({"Bench Pad"});
  EXPECT_NE(world->Find("Wardrobe Hobo"), nullptr) << "the first pad brings the hobo in rags";
  Buy({"Sleeping Area Pad"});
  EXPECT_EQ(KitchenHobo(), nullptr);
  EXPECT_NE(world->Find("Barbershop Hobo"), nullptr);
  Buy({"Money Stack Pad"});
  ASSERT_NE(KitchenHobo(), nullptr) << "the money stack's pad brings the hungry hobo";
  engine::Handle<engine::Object> hobo(KitchenHobo());
  const engine::Vec3 waitsAt = Find("Hobos With Needs/Kitchen").transform().position();
  EXPECT_TRUE(Find("Kitchen Hobo/Canvas").activeInHierarchy()) << "its need shows over its head";
  EXPECT_NE(hobo->GetComponent<game::HoboWithNeeds>(), nullptr);
  Step(5);
  ASSERT_TRUE(hobo.IsAlive());
  EXPECT_LT(glm::distance(hobo->transform().position(), waitsAt), 0.5f) << "with no room to go to, it waits";
  EXPECT_EQ(hobo->GetComponent<game::EventActor>()->MaxIndex(), 0);
  EXPECT_FALSE(KitchenHoboLeft());

  Buy({"Beds Pad", "Kitchen Pad"});
  EXPECT_TRUE(KitchenHoboLeft()) << "the kitchen's pad sends it in, and that is remembered";
  auto servedHere = [&] {
    for (const char* stool : {"Kitchen/Stool 1", "Kitchen/Stool 2"}) {
      auto* station = Find(stool).GetComponent<game::EventPoint>();
      if (station->actor && &station->actor->object() == hobo.Get() && station->ActorIsWorking) return true;
    }
    return false;
  };
  ASSERT_TRUE(StepUntil(servedHere, 60)) << "it sits down to eat";
  EXPECT_TRUE(StepUntil([&] { return !hobo.IsAlive(); }, 60)) << "and leaves by the exit";

  // A later visit restores both pads: the hungry hobo does not come again.
  Restart("FlopHouse1");
  Step(2);
  EXPECT_EQ(KitchenHobo(), nullptr);
  EXPECT_NE(world->Find("Shower Hobo"), nullptr) << "the dirty hobo, whose room is not bought, still waits";
}

}  // namespace
