#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/kit/sliders/SmoothSliderBase.h"

namespace game {

/// Base of the sliders that show a count against a capacity: the count on the slider and
/// "count/capacity" in an optional text, with the separator the content picks.
class CountSlider : public SmoothSliderBase {
 public:
  engine::Handle<engine::Label> Text;
  std::string TextSeparator = "/";

  static void Describe(engine::Schema<CountSlider>& slider);

 protected:
  /// Puts `count` on the slider and "count/capacity" in the text.
  void ShowCount(int count, int capacity);
};

}  // namespace game
