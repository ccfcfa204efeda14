#include <gtest/gtest.h>

#include "game/shelter/upgrades/UpgradeRig.h"
#include "support/ExpectLog.h"

namespace upgrades_test {
namespace {

using Names = std::vector<std::string>;

class UpgradeReplay : public testing::Test {
 protected:
  UpgradeReplay() { WriteRooms(content); }

  /// Takes variant `first` at level 2, then `second` at level 3 in one run, and ends it.
  void Choose(int first, int second) {
    UpgradeRig rig(storage, content);
    rig.saver->Load();
    rig.gems->SetCount(10);
    for (int index : {first, second}) {
      rig.Open();
      if (index == 3) {
        rig.chooser->TryUpgradeForCurrency();
      } else {
        rig.chooser->Upgrade(index);
      }
      rig.Steps(1.1);
    }
  }
  void Write(const std::string& key, int value) {
    UpgradeRig rig(storage, content);
    rig.world.services.Get<game::ISaveFeature>()->Save(value, key, game::SaveFileVariant::FlopHouseSpecific);
  }

  support::TempContent content;
  platform::MemoryStorage storage;
};

TEST_F(UpgradeReplay, TheChoicesAreThereAgainAfterARestart) {
  Choose(2, 3);
  UpgradeRig rig(storage, content);
  rig.saver->Load();
  // Synchronously, level after level, within the loading frame.
  EXPECT_EQ(rig.Current(), "Room L3V3");
  EXPECT_EQ(rig.upgraded, (std::vector<int>{2, 3}));
  EXPECT_EQ(rig.Rooms(), Names{"Room L3V3"});
  EXPECT_TRUE(rig.anchor->upgrades.empty());
  EXPECT_EQ(rig.Stars(), 0) << "a replay grants nothing";
  EXPECT_EQ(rig.shown, 0);
  EXPECT_EQ(rig.saver->LastUpgradeLevel(), 3);

  // A second load neither records nor applies them again.
  rig.saver->Load();
  EXPECT_EQ(rig.saver->LastUpgradeLevel(), 3);
  EXPECT_EQ(rig.upgraded.size(), 2u);
  EXPECT_EQ(rig.Saved("KitchenRoomUpgradesCount"), 2);
}

TEST_F(UpgradeReplay, AChoiceAfterTheReplayIsAddedToTheRecord) {
  {
    UpgradeRig rig(storage, content);
    rig.saver->Load();
    rig.Open();
    rig.chooser->Upgrade(1);
    rig.Steps(1.1);
  }
  {
    UpgradeRig rig(storage, content);
    rig.saver->Load();
    // A second load, with a level still pending, neither reapplies nor listens twice.
    rig.saver->Load();
    EXPECT_EQ(rig.upgraded, std::vector<int>{1});
    rig.Open();
    EXPECT_EQ(rig.level->text, "Level 3");
    rig.chooser->Upgrade(2);
    EXPECT_EQ(rig.upgraded, (std::vector<int>{1, 2})) << "the replayed choice, then the new one";
    EXPECT_EQ(rig.Saved("KitchenRoomUpgradesCount"), 2);
    EXPECT_EQ(rig.Saved("KitchenRoomUpgrade1"), 1);
    EXPECT_EQ(rig.Saved("KitchenRoomUpgrade2"), 2);
  }
  UpgradeRig rig(storage, content);
  rig.saver->Load();
  EXPECT_EQ(rig.Current(), "Room L3V2");
}

TEST_F(UpgradeReplay, TheRecordIsReadWholeAndNeverRewrittenByTheReplay) {
  Write("KitchenRoomUpgradesCount", 4);
  Write("KitchenRoomUpgrade1", 2);
  Write("KitchenRoomUpgrade3", 1);  // the second entry is missing and skipped
  Write("KitchenRoomUpgrade4", 3);  // more entries than the room has levels
  UpgradeRig rig(storage, content);
  rig.saver->Load();
  EXPECT_EQ(rig.upgraded, (std::vector<int>{2, 1}));
  EXPECT_EQ(rig.Current(), "Room L3V1") << "the room in service stays when no level is left";
  EXPECT_TRUE(
      support::ExpectLog::Contains(engine::LogLevel::Warning, "more upgrades than its room has levels"));
  EXPECT_EQ(rig.Saved("KitchenRoomUpgradesCount"), 4);
  EXPECT_EQ(rig.Saved("KitchenRoomUpgrade4"), 3);
}

}  // namespace
}  // namespace upgrades_test
