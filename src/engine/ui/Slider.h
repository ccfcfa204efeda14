#pragma once

#include "engine/scene/EventList.h"
#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A value between `minValue` and `maxValue`, shown by a fill rectangle that grows from the
/// left and an optional handle, and set by pressing or dragging along it. The value stays in
/// range also when the range changes, and `onValueChanged` is raised only when it really
/// changes, whether the player or code changed it.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  EventList<float> onValueChanged;

  static void Describe(Schema<Slider>& slider);

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetNormalizedValue(float normalized);
  void SetMinValue(float minimum);
  void SetMaxValue(float maximum);
  void SetRange(float minimum, float maximum);

  void OnCreated() override;
  bool KeepsDrags() const override { return true; }
  void PointerPressed(glm::vec2 point) override { Follow(point); }
  void PointerDragged(glm::vec2 point) override { Follow(point); }

 private:
  float Clamped(float value) const;
  void Follow(glm::vec2 point);
  void ShowValue();
  float value_ = 0;
};

}  // namespace engine
