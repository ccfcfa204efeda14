/*
 * Turns a pointer position or a number into a value fitted to the range, and shows it by moving
 * the anchors of the fill and the handle. Pointer input runs from `Follow` through
 * `SetNormalizedValue` to `SetValue`, the same path that code uses, so both raise the change
 * alike. The value is stored and shown before listeners are called, so they see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::Describe(Schema<Slider>& slider) {
  slider.Base<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged);
  slider.Operation("SetValue", &Slider::SetValue)
      .Operation("SetMinValue", &Slider::SetMinValue)
      .Operation("SetMaxValue", &Slider::SetMaxValue);
}

// Fits the starting value into the range and places the fill and handle, without raising a change.
void Slider::OnCreated() { SetValueWithoutNotify(value_); }

float Slider::Clamped(float value) const {
  if (std::isnan(value)) value = minValue;
  // The limits may be given in reverse, while `std::clamp` needs the lower one first.
  float low = std::min(minValue, maxValue);
  float high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  if (wholeNumbers) value = std::round(value);
  return value;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Works for a reversed range too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25. Equal
  // limits were handled above, as they would divide by zero.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
  float clamped = Clamped(value);
  if (clamped == value_) return;
  value_ = clamped;
  ShowValue();
  onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  ShowValue();
}

void Slider::SetNormalizedValue(float normalized) {
  if (std::isnan(normalized)) normalized = 0;
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetMinValue(float minimum) { SetRange(minimum, maxValue); }
void Slider::SetMaxValue(float maximum) { SetRange(minValue, maximum); }

void Slider::SetRange(float minimum, float maximum) {
  minValue = minimum;
  maxValue = maximum;
  float before = value_;
  value_ = Clamped(value_);
  // Shown even when the value stays the same, because its share of the range may differ: 5 is half
  // of 0 to 10 but a quarter of 0 to 20.
  ShowValue();
  if (value_ != before) onValueChanged(value_);
}

void Slider::Follow(glm::vec2 point) {
  auto* rect = object().GetComponent<RectTransform>();
  if (rect == nullptr || !interactable) return;
  UiRectangle box = rect->screenRect();
  if (box.size.x <= 0) return;
  // The share may fall outside 0 to 1 when the pointer leaves the box; `SetNormalizedValue` clamps
  // it. A box at x 100, 400 wide, pressed at x 200 gives 0.25.
  SetNormalizedValue((point.x - box.position.x) / box.size.x);
}

void Slider::ShowValue() {
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin = glm::vec2(0.0f);
    // With no extra size the fill covers exactly the left `t` of its parent, so it follows when
    // the parent is resized.
    fill->anchorMax = glm::vec2(t, 1.0f);
    fill->anchoredPosition = glm::vec2(0.0f);
    fill->sizeDelta = glm::vec2(0.0f);
  }
  if (RectTransform* handle = handleRect.Get()) {
    handle->anchorMin = glm::vec2(t, 0.0f);
    handle->anchorMax = glm::vec2(t, 1.0f);
    // Both x anchors sit at `t`, so the handle keeps its own width; its vertical offset is left
    // alone.
    handle->anchoredPosition.x = 0;
  }
}

}  // namespace engine
