#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/GameFixture.h"

namespace game {
namespace {

/// The music of the shipped shelters, and the settings switch a player silences it with.
class ShelterMusic : public support::GameFixture {
 protected:
  std::string Track() { return std::string(audio->NameOf(audio->Music())); }
  float MusicGain() { return audio->GroupGain(engine::AudioGroup::Music); }
  void Click(const std::string& path) { Find(path).GetComponent<engine::Button>()->Click(); }
};

TEST_F(ShelterMusic, BothSheltersPlayTheTrackAndTheSwitchSilencesItForLaterRuns) {
  BootShipped("FlopHouse1");
  Step(1);
  EXPECT_EQ(Track(), "music");
  EXPECT_EQ(MusicGain(), 1);

  Click("Settings Corner/Open");
  Click("Settings Corner/Panel/Sound And Haptic Switches/Music");
  // Silent on the device: its finest step is 1/128 of full volume.
  EXPECT_LT(MusicGain(), 1.0f / 256);
  EXPECT_EQ(audio->GroupGain(engine::AudioGroup::Effects), 1) << "the effects play on";

  Restart("FlopHouse2");
  Step(1);
  EXPECT_EQ(Track(), "music");
  EXPECT_LT(MusicGain(), 1.0f / 256) << "the switch is kept for the next run";

  Click("Settings Corner/Open");
  Click("Settings Corner/Panel/Sound And Haptic Switches/Music");
  EXPECT_EQ(MusicGain(), 1);
}

}  // namespace
}  // namespace game
