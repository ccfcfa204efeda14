#pragma once

#include "engine/async/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

/// The older bar of a directed pad: an eased slider that follows the pad's count while enabled
/// and is emptied when disabled. Removes itself when created without its pad or slider.
class Old_ProgressBar : public engine::Component {
 public:
  engine::Handle<DirectedProgressActivator> activator;
  engine::Handle<engine::Slider> Slider;
  engine::Ease SliderEase = engine::Ease::Linear;

  virtual void Add();
  virtual void ResetSlider();
  /// The pad's count minus the slider's value, within [0, slider maximum], as a whole number.
  int CalculateDifference() const;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(engine::Schema<Old_ProgressBar>& bar);

 private:
  engine::Connection added_;
  engine::Connection reset_;
  bool connected_ = false;
};

}  // namespace game
