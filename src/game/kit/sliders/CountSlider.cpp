/*
 * Shows a count on the slider and, when a label is set, as text beside its capacity.
 */
#include "game/kit/sliders/CountSlider.h"

#include <fmt/format.h>

namespace game {

void CountSlider::ShowCount(int count, int capacity) {
  // Passes the bare count; the capacity goes to the text alone.
  SetSliderValue(count);
  if (engine::Label* label = Text.Get())
    label->SetText(fmt::format("{0}{1}{2}", count, TextSeparator, capacity));
}

void CountSlider::Describe(engine::Schema<CountSlider>& slider) {
  slider.Base<SmoothSliderBase>()
      .Field("Text", &CountSlider::Text)
      .Field("TextSeparator", &CountSlider::TextSeparator);
}

}  // namespace game
