/*
 * Taps and drags on the settings corner, then compares how many clicks the audio device recorded
 * with the count taken at the start. Loudness is read separately from the effects group's gain,
 * because a muted click is still recorded as played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "game/meta/MetaScreen.h"

namespace {

/// The click that the shelter's buttons make, heard as a player hears it: only when a tap
/// clicks a button, and silenced by the sound switch like every other effect.
class ButtonClicks : public support::MetaScreen {
 protected:
  long Clicks() { return std::count(audio->Played().begin(), audio->Played().end(), std::string("ui_tap")); }
  float Effects() { return audio->GroupGain(engine::AudioGroup::Effects); }
  static constexpr const char* kCorner = "Settings Corner";
};

TEST_F(ButtonClicks, ATappedButtonClicksAndTheSoundSwitchSilencesTheClick) {
  BootShipped("FlopHouse1");
  StepPastCover();
  // Later checks are relative to this count, so clicks recorded earlier don't matter.
  const long before = Clicks();
  Tap({270, 700});
  Step(0.5);
  EXPECT_EQ(Clicks(), before) << "a tap on the floor clicks nothing";
  engine::Vec2 open = CentreOf(std::string(kCorner) + "/Open");
  auto& input = world->GetSystem<engine::Input>();
  input.Press(open);
  // A frame runs between press, move and release so that the game meets them as separate steps of
  // a drag.
  StepFrames(1);
  input.Move(open + engine::Vec2(0, 200));
  StepFrames(1);
  input.Release();
  StepFrames(2);
  EXPECT_EQ(Clicks(), before) << "a press that slides off the button before it is let go is no click";

  TapOn(std::string(kCorner) + "/Open");
  Step(0.5);
  ASSERT_TRUE(Shows(std::string(kCorner) + "/Panel"));
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_GT(Effects(), 0.5f);

  TapOn(std::string(kCorner) + "/Panel/Sound And Haptic Switches/Effects");
  Step(0.5);
  // The tap that turns the sound off counts too: one click for Open, one for the switch, and Close
  // later makes three.
  EXPECT_EQ(Clicks(), before + 2);
  EXPECT_LT(Effects(), 0.01f) << "with the sound off, clicks go out on a silent channel";
  TapOn(std::string(kCorner) + "/Panel/Close");
  Step(0.5);
  EXPECT_FALSE(Shows(std::string(kCorner) + "/Panel"));
  EXPECT_EQ(Clicks(), before + 3);
}

}  // namespace
