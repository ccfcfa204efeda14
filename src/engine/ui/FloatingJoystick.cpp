/*
 * Turns one finger into a two-axis value and draws the base and knob that show it. The getters,
 * frame callback, drawing and axis feed all go through Refresh, which works once per frame count,
 * so whoever asks first settles the state for the rest. It looks for a new touch to take, then
 * follows the held finger or lets it go.
 */
#include "engine/ui/FloatingJoystick.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void FloatingJoystick::Describe(Schema<FloatingJoystick>& stick) {
  stick.Base<Graphic>()
      .Field("radius", &FloatingJoystick::radius)
      .Field("deadZone", &FloatingJoystick::deadZone)
      .Field("baseSize", &FloatingJoystick::baseSize)
      .Field("knobSize", &FloatingJoystick::knobSize)
      .Field("baseColour", &FloatingJoystick::baseColour)
      .Field("knobColour", &FloatingJoystick::knobColour)
      .Field("showWhenReleased", &FloatingJoystick::showWhenReleased);
  stick.Operation("ForceRelease", &FloatingJoystick::ForceRelease);
}

void FloatingJoystick::OnEnabled() {
  // The feed holds a handle, not a pointer, so once the stick is gone it reads zero.
  Handle<FloatingJoystick> self(this);
  feed_ = world().GetSystem<Input>().AddAxisFeed(Handle<Thing>(this), [self] {
    FloatingJoystick* stick = self.Get();
    return stick != nullptr ? stick->axes() : glm::vec2(0.0f);
  });
}

void FloatingJoystick::OnDisabled() {
  world().GetSystem<Input>().RemoveAxisFeed(feed_);
  finger_ = -1;
  axes_ = glm::vec2(0.0f);
}

void FloatingJoystick::Frame(float) { Refresh(); }

float FloatingJoystick::horizontal() { return axes().x; }
float FloatingJoystick::vertical() { return axes().y; }
glm::vec2 FloatingJoystick::axes() {
  Refresh();
  return axes_;
}
bool FloatingJoystick::held() {
  Refresh();
  return finger_ >= 0;
}
int FloatingJoystick::fingerId() {
  Refresh();
  return finger_;
}

void FloatingJoystick::ForceRelease() {
  // Refreshing first uses up this frame's new touches, so a later call in the same frame cannot
  // take the finger again.
  Refresh();
  finger_ = -1;
  axes_ = glm::vec2(0.0f);
  holdReleased_ = true;
}

void FloatingJoystick::Refresh() {
  World& world = this->world();
  if (frame_ == world.time.frameCount) return;
  frame_ = world.time.frameCount;
  if (!isActiveAndEnabled()) return;
  auto& input = world.GetSystem<Input>();
  auto& ui = world.GetSystem<UiSystem>();
  auto* area = object().GetComponent<RectTransform>();

  for (const Touch& touch : input.touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    // Any new touch ends a forced release, wherever it lands.
    holdReleased_ = false;
    if (finger_ >= 0 || area == nullptr) continue;
    glm::vec2 point = ui.ScreenToDesign(touch.position);
    if (!area->screenRect().Contains(point)) continue;
    Object* over = ui.HitTestDesign(point);
    // Nothing hit, the stick itself or one of its children leaves the touch free to take; anything
    // else on top keeps it.
    if (over != nullptr && over != &object() && !over->transform().IsChildOf(transform())) continue;
    finger_ = touch.fingerId;
    centre_ = knob_ = point;
  }
  if (finger_ < 0 || holdReleased_) {
    finger_ = -1;
    axes_ = glm::vec2(0.0f);
    return;
  }
  const Touch* touch = input.FindTouch(finger_);
  if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
    finger_ = -1;
    axes_ = glm::vec2(0.0f);
    return;
  }
  glm::vec2 offset = ui.ScreenToDesign(touch->position) - centre_;
  float reach = radius > 0 ? radius : 1.0f;
  float length = glm::length(offset);
  // Shortens the offset to the rim but keeps its direction, so neither axis leaves [-1, 1].
  if (length > reach) offset *= reach / length;
  knob_ = centre_ + offset;
  glm::vec2 value = offset / reach;
  // Design y grows downwards, hence the flip: at radius 150 an offset of (90, -120) reads (0.6,
  // 0.8). An offset of (9, 0) has length 0.06, under the 0.1 dead zone, and reads zero though the
  // knob still moves.
  axes_ = glm::length(value) < deadZone ? glm::vec2(0.0f) : glm::vec2(value.x, -value.y);
}

void FloatingJoystick::Draw(UiDrawContext& context, const UiRectangle& rect) {
  Refresh();
  glm::vec2 centre = centre_;
  glm::vec2 knob = knob_;
  if (finger_ < 0) {
    if (!showWhenReleased) return;
    // At rest the stored centre is where the last touch began, so the element's middle is used
    // instead.
    centre = knob = rect.centre();
  }
  auto circle = [&](glm::vec2 at, float size, glm::vec4 fill) {
    fill.a *= context.alpha;
    glm::vec4 rim = fill;
    rim.a *= 0.5f;
    // A wide, faint rim over a fainter fill gives the soft edge.
    context.layer.Rect(
        UiRect{at - glm::vec2(size * 0.5f), glm::vec2(size), fill, size * 0.5f, rim, size * 0.06f});
  };
  circle(centre, baseSize, baseColour);
  circle(knob, knobSize, knobColour);
}

}  // namespace engine
