#include "autoplay/goals/AnswerPopup.h"

#include "engine/scene/World.h"

namespace autoplay {

bool AnswerPopup::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool AnswerPopup::Look(const Situation& now) {
  for (const std::string& path : kButtons) {
    engine::Object* button = FindPath(now.world, path);
    if (button == nullptr) continue;
    std::optional<engine::Vec2> pixel = TapPoint(now.world, *button);
    if (!pixel) continue;
    pixel_ = *pixel;
    return true;
  }
  return false;
}

void AnswerPopup::Act(const Situation& now, Hands& hands) {
  hands.Stick({0, 0});
  // A window closes with an animation: a second tap at once would land on what lies beneath
  // (a button that opens another window).
  if (hands.Tapping() || now.gameSeconds - tappedAt_ < kBetweenTaps) return;
  hands.Tap(pixel_);
  tappedAt_ = now.gameSeconds;
}

}  // namespace autoplay
