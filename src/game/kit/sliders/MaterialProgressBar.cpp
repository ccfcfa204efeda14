/*
 * Drives a renderer's fill from a pad's count. Creation sets the fill at once, and while enabled
 * the pad's onAdd starts a half-second glide and onReset empties the fill. The connected_ flag
 * pairs subscribing in OnEnabled with unsubscribing in OnDisabled.
 */
#include "game/kit/sliders/MaterialProgressBar.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/scene/World.h"

namespace game {

namespace {
constexpr float kGlideSeconds = 0.5f;
}

ProgressCount* MaterialProgressBar::Pad() const {
  // The plain pad wins when both handles are set.
  if (ProgressActivator* plain = activator.Get()) return plain;
  return directedActivator.Get();
}

void MaterialProgressBar::OnCreated() {
  if (Pad() == nullptr || sliderSprite.Get() == nullptr) {
    world().Destroy(*this);
    return;
  }
  SetFill(CalculateTargetValue());
}

void MaterialProgressBar::OnEnabled() {
  ProgressCount* pad = Pad();
  // The connected_ test prevents a second subscription, which would overwrite the stored
  // connections and leave the first pair impossible to remove.
  if (pad == nullptr || sliderSprite.Get() == nullptr || connected_) return;
  engine::Handle<engine::Thing> self(this);
  added_ = pad->onAdd.AddOwned(self, [this] { Add(); });
  reset_ = pad->onReset.AddOwned(self, [this] { ResetFill(); });
  connected_ = true;
}

void MaterialProgressBar::OnDisabled() {
  if (!connected_) return;
  // The pad may be gone by now; the flag is cleared either way, so a later enable can subscribe
  // again.
  if (ProgressCount* pad = Pad()) {
    pad->onAdd.Remove(added_);
    pad->onReset.Remove(reset_);
  }
  connected_ = false;
  // Stops a running glide from changing the fill after the bar is disabled.
  tween_.Kill();
}

float MaterialProgressBar::CalculateTargetValue() const {
  ProgressCount* pad = Pad();
  if (pad == nullptr || pad->MaxCapacity == 0) return 0;
  // Casting before dividing keeps the fraction: 3 of 4 gives 0.75, where integer division would
  // give 0.
  return static_cast<float>(pad->capacity()) / static_cast<float>(pad->MaxCapacity);
}

void MaterialProgressBar::SetFill(float value) {
  if (engine::MeshRenderer* sprite = sliderSprite.Get()) sprite->SetFill(std::clamp(value, 0.0f, 1.0f));
}

// Glides from the fill shown now to the new fraction, so a pad at 6 of 5 heads for 1.2, while
// SetFill would stop at 1. The callbacks hold a handle, not a pointer, so a renderer destroyed
// during the glide is skipped.
void MaterialProgressBar::Add() {
  engine::MeshRenderer* sprite = sliderSprite.Get();
  if (sprite == nullptr) return;
  engine::Handle<engine::MeshRenderer> target(sprite);
  // Not clamped: an overfull pad glides past a full fill.
  tween_ = engine::Tween::Float(
      *this, [target] { return target ? target->fill : 0.0f; },
      [target](float value) {
        if (target) target->SetFill(value);
      },
      CalculateTargetValue(), kGlideSeconds);
}

void MaterialProgressBar::Describe(engine::Schema<MaterialProgressBar>& bar) {
  bar.Base<engine::Component>()
      .Field("activator", &MaterialProgressBar::activator)
      .Field("directedActivator", &MaterialProgressBar::directedActivator)
      .Field("sliderSprite", &MaterialProgressBar::sliderSprite)
      .Operation("Add", &MaterialProgressBar::Add)
      .Operation("ResetFill", &MaterialProgressBar::ResetFill)
      .Operation("SetFill", &MaterialProgressBar::SetFill)
      .Operation("CalculateTargetValue", &MaterialProgressBar::CalculateTargetValue);
}

}  // namespace game
