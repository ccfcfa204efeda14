#include "autoplay/goals/AnswerPopup.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace autoplay {

bool AnswerPopup::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool AnswerPopup::Look(const Situation& now) {
  auto tapPoint = [&](engine::Object* button) -> std::optional<engine::Vec2> {
    return button != nullptr ? TapPoint(now.world, *button) : std::nullopt;
  };
  // Whether a tap there lands on that button rather than on a window lying over it.
  auto reaches = [&](engine::Object* button, engine::Vec2 pixel) {
    engine::Object* hit = now.world.GetSystem<engine::UiSystem>().HitTest(pixel);
    for (engine::Transform* at = hit != nullptr ? &hit->transform() : nullptr; at != nullptr;
         at = at->parent()) {
      if (&at->object() == button) return true;
    }
    return false;
  };
  // Every button is looked for in one walk of the world; looking only reads it.
  const std::vector<engine::Object*> buttons = FindPaths(now.world, kButtons);
  for (engine::Object* button : buttons) {
    std::optional<engine::Vec2> pixel = tapPoint(button);
    if (!pixel) continue;
    // An offer banner that came up meanwhile (standing on a pad it cannot pay) lies over the
    // window and takes the taps meant for it: it is closed first. A window that came up over
    // the banner (the idle warning) is answered first instead, since it takes the banner's taps.
    for (engine::Object* banner : FindPaths(now.world, kBannerCloses)) {
      std::optional<engine::Vec2> close = tapPoint(banner);
      if (close && reaches(banner, *close)) pixel = close;
    }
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
