/*
 * Advances a hint's slider and describes hints and their groups for reflection.
 */
#include "game/economy/hints/Hint.h"

#include <algorithm>

namespace game {

void Hint::AddToSlider() {
  int next = currentSliderValue_ < SliderMax() ? currentSliderValue_ + 1 : currentSliderValue_;
  // With a maximum of 3, steps give 1, 2, 3 and then stay at 3. The clamp matters if the maximum
  // is lowered later: progress 3 under a maximum of 2 becomes 2.
  currentSliderValue_ = std::clamp(next, 0, SliderMax());
}

void Hint::Describe(engine::Schema<Hint>& hint) {
  hint.Field("Icon", &Hint::Icon)
      .Field("Name", &Hint::Name)
      .Field("used", &Hint::used)
      .Field("HintText", &Hint::HintText)
      .Field("SliderMaxValue", &Hint::SliderMaxValue)
      .Field("CameraLookPoint", &Hint::CameraLookPoint)
      .Field("ShowReward", &Hint::ShowReward)
      .Field("CurrencyType", &Hint::CurrencyType)
      .Field("Reward", &Hint::Reward);
}

void HintsGrop::Describe(engine::Schema<HintsGrop>& group) {
  group.Base<engine::Component>().Field("Hints", &HintsGrop::Hints);
}

}  // namespace game
