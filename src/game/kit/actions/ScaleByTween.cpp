/*
 * Tweens the target's local scale toward its current value plus a fixed step, so each activation
 * measures its goal from the scale at that moment. OnStart settles the target before Activate
 * looks it up.
 */
#include "game/kit/actions/ScaleByTween.h"

#include "engine/async/Ease.h"
#include "engine/async/Tween.h"

namespace game {

void ScaleByTween::OnStart() {
  if (!Target) Target = engine::Handle<engine::Object>(&object());
}

void ScaleByTween::Activate() {
  engine::Object* target = Target.Get();
  if (target == nullptr) return;
  engine::Transform& place = target->transform();
  // With the default step, a scale of (1, 1, 1) grows to (2, 2, 2); negative components shrink.
  engine::TweenHandle tween = engine::Tween::ScaleTo(place, place.localScale() + ChangeOn, duration);
  if (!ScaleEase.empty()) {
    // A name that does not parse leaves the default ease.
    if (auto ease = engine::ParseEase(ScaleEase)) tween.Eased(*ease);
  }
}

void ScaleByTween::Describe(engine::Schema<ScaleByTween>& action) {
  action.Base<VexAction>()
      .Field("Target", &ScaleByTween::Target)
      .Field("ChangeOn", &ScaleByTween::ChangeOn)
      .Field("duration", &ScaleByTween::duration)
      .Field("ScaleEase", &ScaleByTween::ScaleEase);
}

}  // namespace game
