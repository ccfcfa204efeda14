/*
 * Feeds a pad's count and maximum to a slider, either through the base's SetSliderValue or, in
 * ProgressBarWithTween, through a tween of its own. Connect subscribes to the pad's onAdd and
 * onReset, and Disconnect removes both. The tweened variant overrides what those signals call and
 * keeps its latest glide in tween_, which a reset waits for before emptying the bar.
 */
#include "game/kit/sliders/ProgressBar.h"

#include "engine/async/Tween.h"

namespace game {

namespace {
constexpr float kGlideSeconds = 0.5f;
}

void ProgressBar::OnCreated() {
  if (activator.Get() == nullptr) activator = object().GetComponent<ProgressActivator>();
}

void ProgressBar::Connect() {
  ProgressActivator* pad = activator.Get();
  if (pad == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  // The callbacks call virtual methods, so ProgressBarWithTween reuses this subscription and gets
  // its own ChangeValue and ResetSlider.
  added_ = pad->onAdd.AddOwned(self, [this] { ChangeValue(); });
  reset_ = pad->onReset.AddOwned(self, [this] { ResetSlider(); });
}

void ProgressBar::Disconnect() {
  if (ProgressActivator* pad = activator.Get()) {
    pad->onAdd.Remove(added_);
    pad->onReset.Remove(reset_);
  }
}

void ProgressBar::ChangeValue() {
  ProgressActivator* pad = activator.Get();
  engine::Slider* slider = Slider.Get();
  if (pad == nullptr || slider == nullptr) return;
  // Refreshed on each change, so the count is shown against the pad's present MaxCapacity.
  slider->SetMaxValue(static_cast<float>(pad->MaxCapacity));
  SetSliderValue(pad->capacity());
}

void ProgressBar::ConfigurateSlider() {
  ProgressActivator* pad = activator.Get();
  engine::Slider* slider = Slider.Get();
  if (pad != nullptr && slider != nullptr) slider->SetMaxValue(static_cast<float>(pad->MaxCapacity));
}

void ProgressBar::Describe(engine::Schema<ProgressBar>& bar) {
  bar.Base<SmoothSliderBase>().Field("activator", &ProgressBar::activator);
}

void ProgressBarWithTween::Disconnect() {
  // Unsubscribes first so that no further addition can start a glide, then ends the one in
  // progress.
  ProgressBar::Disconnect();
  tween_.Kill();
}

void ProgressBarWithTween::ChangeValue() {
  ProgressActivator* pad = activator.Get();
  engine::Slider* slider = Slider.Get();
  if (pad == nullptr || slider == nullptr) return;
  slider->SetMaxValue(static_cast<float>(pad->MaxCapacity));
  // Ends the previous glide so that two never write the slider at once. The new one starts from
  // the value on show: if the bar has reached 3.5 on its way to 4 and the count becomes 5, it goes
  // on from 3.5 to 5.
  tween_.Kill();
  engine::Handle<engine::Slider> target(slider);
  tween_ = engine::Tween::Float(
               *this, [target] { return target ? target->value() : 0.0f; },
               [target](float value) {
                 if (target) target->SetValue(value);
               },
               static_cast<float>(pad->capacity()), kGlideSeconds)
               .Eased(SliderEase);
  tweened_ = true;
}

void ProgressBarWithTween::ResetSlider() {
  // Before the first ChangeValue there is no glide to wait for, so the slider stays as it is.
  if (!tweened_) return;
  static_cast<void>(EmptyAfterGlide());
}

engine::Task ProgressBarWithTween::EmptyAfterGlide() {
  // Waits on a copy of the handle, because ChangeValue may put a newer glide in tween_ in the
  // meantime.
  engine::TweenHandle last = tween_;
  co_await last;
  // Looked up after the wait, since the slider may have been destroyed during it.
  engine::Slider* slider = Slider.Get();
  if (slider == nullptr) co_return;
  if (smoothRewind) {
    engine::Handle<engine::Slider> target(slider);
    // Stored in tween_ so that Disconnect or the next ChangeValue can stop the rewind too.
    tween_ = engine::Tween::Float(
                 *this, [target] { return target ? target->value() : 0.0f; },
                 [target](float value) {
                   if (target) target->SetValue(value);
                 },
                 0.0f, kGlideSeconds)
                 .Eased(SliderEase);
  } else {
    slider->SetValue(0);
  }
}

void ProgressBarWithTween::Describe(engine::Schema<ProgressBarWithTween>& bar) {
  bar.Base<ProgressBar>().Operation("Add", &ProgressBarWithTween::Add);
}

}  // namespace game
