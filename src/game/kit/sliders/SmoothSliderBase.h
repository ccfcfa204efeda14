#pragma once

#include <cstdint>

#include "engine/async/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Slider.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

/// Base of the widgets that show how full something is on a slider. A value is mapped onto
/// the slider through `SliderEase` (optionally from the end backwards); the slider reaching its
/// maximum or its lower end raises `OnFull` or `OnReset`. A widget is connected to its source
/// exactly while it is enabled; one without its references removes itself when enabled.
class SmoothSliderBase : public engine::Component {
 public:
  engine::Handle<engine::Slider> Slider;
  engine::Ease SliderEase = engine::Ease::Linear;
  bool isReversed = false;
  bool smoothRewind = false;
  bool Detect_OnFull = false;
  engine::EventList<> OnFull;
  bool Detect_OnReset = false;
  engine::EventList<> OnReset;

  virtual void Connect() {}
  virtual void Disconnect() {}
  virtual void ChangeValue() {}
  /// Takes the slider on the widget's own object.
  virtual void ConfigurateSlider();
  virtual bool ReferencesIsGood() const = 0;
  virtual void SetSliderValue(int value);
  virtual void ResetSlider();

  void SetSliderValue(uint32_t value) { SetSliderValue(engine::SaturatingCast<int>(value)); }
  /// Truncated toward zero first.
  void SetSliderValue(float value) { SetSliderValue(engine::SaturatingCast<int>(value)); }

  /// `value` mapped onto [0, maximum] through the ease; an empty slider when the maximum is 0.
  float GetSmoothValue(float value) const;

  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(engine::Schema<SmoothSliderBase>& slider);

 private:
  void Watch(float value);

  engine::Connection watch_;
  bool watching_ = false;
};

/// A plain eased slider fed from event lists, with a maximum of its own.
class SmoothSlider : public SmoothSliderBase {
 public:
  float MaxValue = 1;

  void ConfigurateSlider() override;
  bool ReferencesIsGood() const override { return Slider.Get() != nullptr; }

  static void Describe(engine::Schema<SmoothSlider>& slider) {
    slider.Base<SmoothSliderBase>().Field("MaxValue", &SmoothSlider::MaxValue);
  }
};

}  // namespace game
