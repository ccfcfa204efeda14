#include "autoplay/goals/AnswerPopup.h"

#include "engine/scene/World.h"

namespace autoplay {

bool AnswerPopup::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool AnswerPopup::Look(const Situation& now) {
  auto tapPoint = [&](const std::string& path) -> std::optional<engine::Vec2> {
    engine::Object* button = FindPath(now.world, path);
    return button != nullptr ? TapPoint(now.world, *button) : std::nullopt;
  };
  for (const std::string& path : kButtons) {
    std::optional<engine::Vec2> pixel = tapPoint(path);
    if (!pixel) continue;
    // An offer banner that came up meanwhile (standing on a pad it cannot pay) lies over the
    // window and takes the taps meant for it: it is closed first. The idle warning lies over
    // the banners too.
    if (path != kIdleWarning) {
      for (const std::string& banner : kBannerCloses) pixel = tapPoint(banner).value_or(*pixel);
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
