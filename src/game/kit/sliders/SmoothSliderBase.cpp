/*
 * Turns an amount into a slider position and the slider's end positions into events. Enabling
 * checks the references, attaches one listener to the slider, then calls Connect and
 * ConfigurateSlider, which derived classes fill in. Amounts pass through SetSliderValue and
 * GetSmoothValue to the slider, whose change event comes back through Watch. Disabling resets the
 * slider first, then disconnects and drops the listener.
 */
#include "game/kit/sliders/SmoothSliderBase.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace game {

void SmoothSliderBase::ConfigurateSlider() {
  // With no slider on the own object, the reference already set is kept.
  if (auto* own = object().GetComponent<engine::Slider>()) Slider = own;
}

// The sign of value is ignored and its share of the maximum is capped at 1 before easing. With a
// maximum of 10, a value of 3 gives t = 0.3; reversed, t = 0.7, which a linear ease turns into 7.
float SmoothSliderBase::GetSmoothValue(float value) const {
  engine::Slider* slider = Slider.Get();
  if (slider == nullptr) return 0;
  const float maximum = slider->maxValue;
  // A maximum of 0 (a carrier before its capacity is set) shows an empty slider.
  if (maximum == 0) return 0;
  float t = std::min(std::fabs(value / maximum), 1.0f);
  // std::min passes a NaN in its first argument through, so it has to be caught here.
  if (std::isnan(t)) t = 0;
  if (isReversed) t = 1 - t;
  return maximum * engine::ApplyEase(SliderEase, t);
}

void SmoothSliderBase::SetSliderValue(int value) {
  if (engine::Slider* slider = Slider.Get()) slider->SetValue(GetSmoothValue(static_cast<float>(value)));
}

void SmoothSliderBase::ResetSlider() {
  engine::Slider* slider = Slider.Get();
  if (slider == nullptr) return;
  // With smoothRewind the minimum takes the same mapping as any value, so a reversed slider with
  // minimum 0 rewinds to its full end under a linear ease.
  slider->SetValue(smoothRewind ? GetSmoothValue(slider->minValue) : slider->minValue);
}

void SmoothSliderBase::OnEnabled() {
  if (!ReferencesIsGood()) {
    world().Destroy(*this);
    return;
  }
  // The flag keeps a repeated enable from adding a second listener, which would raise each event
  // twice.
  if (!watching_) {
    watch_ = Slider->onValueChanged.AddListener(engine::Handle<engine::Thing>(this),
                                                [this](float value) { Watch(value); });
    watching_ = true;
  }
  Connect();
  ConfigurateSlider();
}

void SmoothSliderBase::OnDisabled() {
  if (!ReferencesIsGood()) return;
  // The listener is still attached during the reset, so Watch can report it.
  ResetSlider();
  Disconnect();
  if (watching_) {
    if (engine::Slider* slider = Slider.Get()) slider->onValueChanged.RemoveListener(watch_);
    watching_ = false;
  }
}

void SmoothSliderBase::Watch(float value) {
  engine::Slider* slider = Slider.Get();
  if (slider == nullptr) return;
  // The maximum is tested first, so a slider whose two ends are equal counts as full.
  if (value == slider->maxValue) {
    if (Detect_OnFull) OnFull.Invoke();
  } else if (value == slider->minValue) {
    if (Detect_OnReset) OnReset.Invoke();
  }
}

void SmoothSliderBase::Describe(engine::Schema<SmoothSliderBase>& slider) {
  using Self = SmoothSliderBase;
  slider.Base<engine::Component>()
      .Field("Slider", &Self::Slider)
      .Field("SliderEase", &Self::SliderEase)
      .Field("isReversed", &Self::isReversed)
      .Field("smoothRewind", &Self::smoothRewind)
      .Field("Detect_OnFull", &Self::Detect_OnFull)
      .Field("OnFull", &Self::OnFull)
      .Field("Detect_OnReset", &Self::Detect_OnReset)
      .Field("OnReset", &Self::OnReset)
      .Operation("Connect", &Self::Connect)
      .Operation("Disconnect", &Self::Disconnect)
      .Operation("ChangeValue", &Self::ChangeValue)
      .Operation("ConfigurateSlider", &Self::ConfigurateSlider)
      .Operation("SetSliderValue", static_cast<void (Self::*)(int)>(&Self::SetSliderValue))
      .Operation("SetSliderValue", static_cast<void (Self::*)(float)>(&Self::SetSliderValue))
      .Operation("ResetSlider", &Self::ResetSlider)
      .Operation("GetSmoothValue", &Self::GetSmoothValue);
}

void SmoothSlider::ConfigurateSlider() {
  if (engine::Slider* slider = Slider.Get()) slider->SetMaxValue(MaxValue);
}

}  // namespace game
