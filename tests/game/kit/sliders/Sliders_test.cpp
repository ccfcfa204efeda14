/*
 * Checks that sliders, a label and a material fill follow the count of a progress pad. The rig
 * owns a world with one slider, and each test adds a pad or sets values directly. Some displays
 * change as soon as the pad does, while others glide, so those tests step the world past the
 * glide. Several cases use a maximum of 0, where a plain division would give NaN or infinity and
 * an empty display is expected instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/activators/KitProbe.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/sliders/MaterialProgressBar.h"
#include "game/kit/sliders/Old_ProgressBar.h"
#include "game/kit/sliders/ProgressBar.h"
#include "game/kit/sliders/ProgressText.h"
#include "game/kit/sliders/SmoothSliderBase.h"

namespace {

using game::ProgressActivator;
using kit_test::Probe;
using kit_test::StepFor;
using kit_test::Wire;

/// A world with a slider to show things on and a pad to fill.
struct SliderRig {
  // Declared first because the slider's initialiser creates its object in this world.
  engine::World world;
  engine::Slider* slider = &world.CreateObject("slider").AddComponent<engine::Slider>();
  ProgressActivator* pad = nullptr;

  ProgressActivator& Pad(uint32_t max, int count) {
    pad = &world.CreateObject("pad").AddComponent<ProgressActivator>(
        [&](ProgressActivator& made) { made.MaxCapacity = max; });
    // Set after the pad exists, so a test can begin with a partly filled pad, or even one filled
    // beyond its maximum.
    pad->SetCapacity(count);
    return *pad;
  }
  game::SmoothSlider& Smooth(float max, engine::Ease ease, bool reversed = false) {
    return world.CreateObject("smooth").AddComponent<game::SmoothSlider>([&](game::SmoothSlider& made) {
      made.Slider = slider;
      made.MaxValue = max;
      made.SliderEase = ease;
      made.isReversed = reversed;
    });
  }
};

TEST(SmoothSlider, MapsThroughTheEaseWithTheMagnitudeClampedToTheMaximum) {
  SliderRig rig;
  auto& eased = rig.Smooth(10, engine::Ease::InOutQuad);
  EXPECT_FLOAT_EQ(rig.slider->maxValue, 10);
  eased.SetSliderValue(5);
  // Half way is the fixed point of this ease, so 5 of 10 stays 5. Below it the result lags and
  // above it runs ahead: 2 of 10 eases to 0.08, which is 0.8 on the slider.
  EXPECT_FLOAT_EQ(rig.slider->value(), 5);
  eased.SetSliderValue(2.5f);  // truncated to 2 first
  float two = rig.slider->value();
  EXPECT_LT(two, 2);
  EXPECT_LT(eased.GetSmoothValue(2.5f), 2.5f);
  EXPECT_GT(eased.GetSmoothValue(7.5f), 7.5f);
  // Matches the earlier 2.5 because that was cut to 2 and the sign is dropped here.
  eased.SetSliderValue(-2);
  EXPECT_FLOAT_EQ(rig.slider->value(), two) << "the mapping takes the magnitude";
  eased.SetSliderValue(25);
  EXPECT_FLOAT_EQ(rig.slider->value(), 10);
  eased.isReversed = true;
  // Reversal turns the range round, so an empty input shows the full 10.
  EXPECT_FLOAT_EQ(eased.GetSmoothValue(0), 10);

  // A maximum of 0, as a carrier's before its capacity is set, shows an empty slider.
  rig.slider->SetMaxValue(0);
  // MaxValue is still 10 and the slider is still reversed, so these zeros show that the mapping
  // goes by the slider's own maximum and that 0 wins over the reversal.
  EXPECT_EQ(eased.GetSmoothValue(3), 0.0f);
  EXPECT_EQ(eased.GetSmoothValue(0), 0.0f);
}

TEST(SmoothSlider, OnFullFiresEachTimeTheMaximumIsReachedAcrossDisableAndEnable) {
  SliderRig rig;
  auto& smooth = rig.Smooth(10, engine::Ease::Linear);
  auto& probe = rig.world.CreateObject("probe").AddComponent<Probe>();
  smooth.Detect_OnFull = true;
  Wire(smooth.OnFull, probe, "Hit");
  // Setting 10 twice counts one hit, since the slider is already full the second time. Disabling
  // puts it back to 0, so the next round reaches the maximum anew and adds another hit.
  for (int round = 1; round <= 3; ++round) {
    smooth.SetSliderValue(10);
    smooth.SetSliderValue(10);
    EXPECT_EQ(probe.hits, round);
    smooth.SetEnabled(false);  // resets the slider
    EXPECT_FLOAT_EQ(rig.slider->value(), 0);
    smooth.SetEnabled(true);
  }
}

TEST(SmoothSlider, WithoutItsSliderItRemovesItself) {
  engine::World world;
  engine::Object& object = world.CreateObject("smooth");
  object.AddComponent<game::SmoothSlider>();
  // The component removes itself during its first step, and its object stays.
  world.Step(0.02f);
  EXPECT_EQ(object.GetComponent<game::SmoothSlider>(), nullptr);
}

TEST(ProgressBar, FollowsThePadAndShowsEmptyForAMaximumOf0) {
  SliderRig rig;
  auto& pad = rig.Pad(0, 0);
  rig.world.CreateObject("bar").AddComponent<game::ProgressBar>([&](game::ProgressBar& made) {
    made.Slider = rig.slider;
    made.activator = &pad;
  });
  pad.Add(3);
  EXPECT_EQ(rig.slider->value(), 0.0f);
  // The pad already counts 3. The bar takes up the new maximum with the next Add, and then shows 4
  // of 8.
  pad.MaxCapacity = 8;
  pad.Add(1);
  EXPECT_FLOAT_EQ(rig.slider->maxValue, 8);
  EXPECT_FLOAT_EQ(rig.slider->value(), 4);
  pad.ResetProgress();
  EXPECT_FLOAT_EQ(rig.slider->value(), 0);
}

TEST(ProgressBarWithTween, GlidesToTheLastCountAndAResetWaitsForTheGlide) {
  SliderRig rig;
  auto& pad = rig.Pad(10, 3);
  auto& bar = rig.world.CreateObject("bar").AddComponent<game::ProgressBarWithTween>(
      [&](game::ProgressBarWithTween& made) {
        made.Slider = rig.slider;
        made.activator = &pad;
      });
  rig.slider->SetValue(3);
  // The pad itself does go to 0 here, which is why its count is put back to 3 below. What is
  // ignored is the effect on the slider.
  pad.ResetProgress();  // never glided: ignored
  EXPECT_FLOAT_EQ(rig.slider->value(), 3);
  pad.SetCapacity(3);

  pad.Add(1);
  StepFor(rig.world, 0.1);
  pad.Add(1);
  // Half a second after the first Add the slider is still short of 5, because the second Add
  // started the glide again towards the new count. At 0.52 s after the second it has arrived.
  StepFor(rig.world, 0.4);
  EXPECT_LT(rig.slider->value(), 5);
  StepFor(rig.world, 0.12);
  EXPECT_FLOAT_EQ(rig.slider->value(), 5);

  pad.Add(2);
  // The glide towards 7 is under way, so the slider keeps rising past 5 first and drops to 0 once
  // the glide has ended.
  pad.ResetProgress();
  StepFor(rig.world, 0.2);
  EXPECT_GT(rig.slider->value(), 5) << "the reset waits for the glide";
  StepFor(rig.world, 0.4);
  EXPECT_FLOAT_EQ(rig.slider->value(), 0);
  EXPECT_TRUE(bar.ReferencesIsGood());
}

TEST(ProgressText, WritesCountOverMaximumFromItsFirstFrame) {
  SliderRig rig;
  engine::Object& object = rig.world.CreateObject("text");
  auto& label = object.AddComponent<engine::Label>();
  auto& pad = rig.Pad(40, 12);
  object.AddComponent<game::ProgressText>([&](game::ProgressText& made) {
    made.activator = &pad;
    made.progressText = &label;
  });
  // The first step writes the text without any change of the pad. After that the label follows the
  // pad directly, with no step between.
  rig.world.Step(0.02f);
  EXPECT_EQ(label.text, "12/40");
  pad.Add(1);
  EXPECT_EQ(label.text, "13/40");
  pad.ResetProgress();
  EXPECT_EQ(label.text, "0/40");
}

TEST(OldProgressBar, EasesTheDirectedCountAndShowsEmptyForAMaximumOf0) {
  SliderRig rig;
  auto& pad = rig.world.CreateObject("pad").AddComponent<game::DirectedProgressActivator>();
  auto& bar =
      rig.world.CreateObject("bar").AddComponent<game::Old_ProgressBar>([&](game::Old_ProgressBar& made) {
        made.activator = &pad;
        made.Slider = rig.slider;
      });
  EXPECT_FLOAT_EQ(rig.slider->maxValue, 0);
  bar.Add();
  EXPECT_EQ(rig.slider->value(), 0.0f);
  rig.slider->SetMaxValue(4);
  // The count is 6 but the slider ends at 4, so the bar shows 4 and the difference is 6 - 4 = 2.
  pad.SetCapacity(6);
  bar.Add();
  EXPECT_FLOAT_EQ(rig.slider->value(), 4);
  EXPECT_EQ(bar.CalculateDifference(), 2);
  bar.SetEnabled(false);
  EXPECT_FLOAT_EQ(rig.slider->value(), 0);
}

TEST(MaterialProgressBar, FillsFromThePadUnclampedInTheGlideAndEmptyForAMaximumOf0) {
  SliderRig rig;
  auto& renderer = rig.world.CreateObject("sprite").AddComponent<engine::MeshRenderer>();
  auto& pad = rig.Pad(10, 15);
  auto make = [&](ProgressActivator& source) -> game::MaterialProgressBar& {
    return rig.world.CreateObject("bar").AddComponent<game::MaterialProgressBar>(
        [&](game::MaterialProgressBar& made) {
          made.activator = &source;
          made.sliderSprite = &renderer;
        });
  };
  make(pad);
  // 15 of 10 would be 1.5, but the value set at creation is limited to 1. The glide after the next
  // Add is not, so it ends at 16 / 10 = 1.6.
  EXPECT_FLOAT_EQ(renderer.fill, 1) << "clamped when set";
  pad.Add(1);
  StepFor(rig.world, 0.6);
  EXPECT_FLOAT_EQ(renderer.fill, 1.6f);

  auto& empty = rig.world.CreateObject("empty pad").AddComponent<ProgressActivator>();
  // This bar shares the renderer with the first one, whose glide is over, so the fill falls from
  // 1.6 to 0 as soon as it is made. Here 0 / 0 would be NaN, and 2 / 0 after the Add would be
  // infinite.
  auto& zero = make(empty);
  EXPECT_EQ(renderer.fill, 0.0f);
  EXPECT_EQ(zero.CalculateTargetValue(), 0.0f);
  empty.Add(2);
  StepFor(rig.world, 0.6);
  EXPECT_EQ(renderer.fill, 0.0f);
  EXPECT_FALSE(std::isnan(renderer.fill));
}

TEST(MaterialProgressBar, ADirectedPadFillsAsItIsStoodOnAndEmptiesWhenItResets) {
  SliderRig rig;
  auto& renderer = rig.world.CreateObject("sprite").AddComponent<engine::MeshRenderer>();
  auto& pad = rig.world.CreateObject("pad").AddComponent<game::DirectedProgressActivator>(
      [](game::DirectedProgressActivator& made) { made.MaxCapacity = 4; });
  rig.world.CreateObject("bar").AddComponent<game::MaterialProgressBar>([&](game::MaterialProgressBar& made) {
    made.directedActivator = &pad;
    made.sliderSprite = &renderer;
  });
  // Adding with no one named still counts: two adds out of 4 give a fill of 0.5.
  pad.Add(nullptr);
  pad.Add(nullptr);
  StepFor(rig.world, 0.6);
  EXPECT_FLOAT_EQ(renderer.fill, 0.5f);
  pad.ResetProgress();
  // No step comes before this check: a reset empties the fill at once instead of gliding down.
  EXPECT_FLOAT_EQ(renderer.fill, 0);
}

}  // namespace
