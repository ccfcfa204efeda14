#pragma once

#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/sliders/SmoothSliderBase.h"

namespace game {

/// Shows a progress pad's count on a slider whose maximum is the pad's: refreshed after every
/// addition and emptied when the pad resets. The pad is the one on its own object when unset.
class ProgressBar : public SmoothSliderBase {
 public:
  engine::Handle<ProgressActivator> activator;

  void OnCreated() override;
  void Connect() override;
  void Disconnect() override;
  void ChangeValue() override;
  void ConfigurateSlider() override;
  bool ReferencesIsGood() const override { return activator.Get() != nullptr && Slider.Get() != nullptr; }

  static void Describe(engine::Schema<ProgressBar>& bar);

 private:
  engine::Connection added_;
  engine::Connection reset_;
};

/// A progress bar that glides to each new count in half a second. A reset waits for the
/// glide to end, then empties the bar (gliding too with `smoothRewind`); a bar that never
/// glided ignores resets.
class ProgressBarWithTween : public ProgressBar {
 public:
  void Disconnect() override;
  void ChangeValue() override;
  void ResetSlider() override;
  void Add() { ChangeValue(); }

  static void Describe(engine::Schema<ProgressBarWithTween>& bar);

 private:
  engine::Task EmptyAfterGlide();

  engine::TweenHandle tween_;
  bool tweened_ = false;
};

}  // namespace game
