/*
 * Maps a directed pad's count to a slider through an ease curve. Creation copies the pad's count
 * and maximum to the slider; while enabled, onAdd recomputes the value and onReset empties it.
 * Nothing is animated over time: the ease shapes how far along the bar a given count appears.
 */
#include "game/kit/sliders/Old_ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/scene/World.h"

namespace game {

void Old_ProgressBar::OnCreated() {
  DirectedProgressActivator* pad = activator.Get();
  engine::Slider* slider = Slider.Get();
  if (pad == nullptr || slider == nullptr) {
    world().Destroy(*this);
    return;
  }
  slider->SetValue(static_cast<float>(pad->capacity()));
  slider->SetMaxValue(static_cast<float>(pad->MaxCapacity));
}

void Old_ProgressBar::OnEnabled() {
  DirectedProgressActivator* pad = activator.Get();
  // Leaves an existing subscription in place, since connecting twice would lose the first pair of
  // connections.
  if (pad == nullptr || Slider.Get() == nullptr || connected_) return;
  engine::Handle<engine::Thing> self(this);
  added_ = pad->onAdd.AddOwned(self, [this] { Add(); });
  reset_ = pad->onReset.AddOwned(self, [this] { ResetSlider(); });
  connected_ = true;
}

void Old_ProgressBar::OnDisabled() {
  if (!connected_) return;
  // Empties the slider before looking up the pad, so this happens even when the pad is gone.
  ResetSlider();
  if (DirectedProgressActivator* pad = activator.Get()) {
    pad->onAdd.Remove(added_);
    pad->onReset.Remove(reset_);
  }
  connected_ = false;
}

void Old_ProgressBar::Add() {
  DirectedProgressActivator* pad = activator.Get();
  engine::Slider* slider = Slider.Get();
  if (pad == nullptr || slider == nullptr) return;
  // The maximum comes from the slider, where OnCreated put it, so a later change of the pad's
  // MaxCapacity is not picked up here.
  const float maximum = slider->maxValue;
  // A maximum of 0 shows an empty bar rather than 0/0.
  if (maximum == 0) {
    slider->SetValue(0);
    return;
  }
  // The ratio is held within [0, 1] before easing. A count of 15 with maximum 20 gives 0.75, which
  // a linear ease shows as 15; a curve that maps 0.75 to 0.5 would show 10.
  const float t = std::min(std::fabs(static_cast<float>(pad->capacity()) / maximum), 1.0f);
  slider->SetValue(maximum * engine::ApplyEase(SliderEase, t));
}

void Old_ProgressBar::ResetSlider() {
  if (engine::Slider* slider = Slider.Get()) slider->SetValue(0);
}

int Old_ProgressBar::CalculateDifference() const {
  DirectedProgressActivator* pad = activator.Get();
  engine::Slider* slider = Slider.Get();
  if (pad == nullptr || slider == nullptr) return 0;
  const float difference = static_cast<float>(pad->capacity()) - slider->value();
  // Count 8 against slider value 5 and maximum 10 gives 3; a slider ahead of the count gives 0.
  // The inner max keeps the upper bound from going below 0, as std::clamp requires ordered bounds.
  return engine::SaturatingCast<int>(std::clamp(difference, 0.0f, std::max(0.0f, slider->maxValue)));
}

void Old_ProgressBar::Describe(engine::Schema<Old_ProgressBar>& bar) {
  bar.Base<engine::Component>()
      .Field("activator", &Old_ProgressBar::activator)
      .Field("Slider", &Old_ProgressBar::Slider)
      .Field("SliderEase", &Old_ProgressBar::SliderEase)
      .Operation("Add", &Old_ProgressBar::Add)
      .Operation("ResetSlider", &Old_ProgressBar::ResetSlider);
}

}  // namespace game
