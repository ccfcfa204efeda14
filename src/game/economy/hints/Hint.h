#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/framework/core/Enums.h"

namespace game {

/// One line of guidance on the hint card: what to do next, how far along it is, where the
/// camera looks when the card is pressed, and what finishing it pays. Pads, incidents and
/// tutorial groups make them; the hint panel shows one at a time.
struct Hint {
  /// The icon shown beside the text: a glyph, or a sprite name.
  std::string Icon;
  /// Identity for slider progress; a pad's hint takes its pad's object name.
  std::string Name;
  bool used = false;
  std::string HintText;
  int SliderMaxValue = 1;
  engine::Handle<engine::Transform> CameraLookPoint;
  bool ShowReward = true;
  Enums::CurrencyType CurrencyType = Enums::CurrencyType::soft;
  int Reward = 100;

  /// Progress on the slider; lives with the hint, never saved.
  int currentSliderValue() const { return currentSliderValue_; }
  /// One step more, held between 0 and the slider's maximum.
  void AddToSlider();
  /// The slider's maximum; a negative authored maximum counts as 0.
  int SliderMax() const { return SliderMaxValue < 0 ? 0 : SliderMaxValue; }

  static void Describe(engine::Schema<Hint>& hint);

 private:
  int currentSliderValue_ = 0;
};

/// One tutorial group: the hints shown one after another while the tutorial runs.
class HintsGrop : public engine::Component {
 public:
  std::vector<Hint> Hints;

  static void Describe(engine::Schema<HintsGrop>& group);
};

}  // namespace game
