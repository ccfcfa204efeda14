#include "autoplay/goals/VisitScreens.h"

#include "autoplay/goals/AnswerPopup.h"
#include "engine/scene/Object.h"

namespace autoplay {

namespace {
/// How long a screen is looked at before it is closed.
constexpr double kLookSeconds = 1.5;
/// How long a button is shown before it is tapped.
constexpr double kNoticeSeconds = 60;
/// Taps on a button whose screen does not come up before it is given up.
constexpr int kTries = 5;
/// Game seconds between two taps.
constexpr double kBetweenTaps = 1;

std::optional<engine::Vec2> Shown(engine::World& world, const std::string& path) {
  engine::Object* piece = FindPath(world, path);
  return piece != nullptr ? TapPoint(world, *piece) : std::nullopt;
}
}  // namespace

const std::vector<VisitScreens::Screen>& VisitScreens::Screens() {
  static const std::vector<Screen> screens{
      {"Shop_Button", "Shop_Main_popup", {"Shop_Main_popup/Panel/Close", "Shop_Main_popup/NoInternet/Close"}},
      {"DailyTaskButton", "DailyTasksTable", {"DailyTasksTable/Panel/Close"}},
      // The first time, the boosts screen hides its close button until the free first upgrade.
      {"PlayerLeveling_Button",
       "PlayerLeveling_Main_popup",
       {"PlayerLeveling_Main_popup/Panel/Close", "PlayerLeveling_Main_popup/Panel/Upgrade"}},
  };
  return screens;
}

bool VisitScreens::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool VisitScreens::Look(const Situation& now) {
  for (const Screen& screen : Screens()) {
    engine::Object* root = FindPath(now.world, screen.root);
    if (root == nullptr || !root->activeInHierarchy()) continue;
    visited_.insert(screen.root);
    if (open_ != screen.root) {
      open_ = screen.root;
      openedAt_ = now.gameSeconds;
    }
    pixel_ = {-1, -1};
    if (now.gameSeconds - openedAt_ < kLookSeconds) return true;
    for (const std::string& closer : screen.closers) {
      if (std::optional<engine::Vec2> pixel = Shown(now.world, closer)) {
        // An offer banner that came up over the screen takes the taps meant for it (the
        // boosts' upgrade button lies under the banner's video button): it is closed first.
        for (const std::string& banner : AnswerPopup::kBannerCloses)
          pixel = Shown(now.world, banner).value_or(*pixel);
        pixel_ = *pixel;
        return true;
      }
    }
    return true;
  }
  open_.clear();
  for (const Screen& screen : Screens()) {
    if (visited_.contains(screen.root)) continue;
    std::optional<engine::Vec2> pixel = Shown(now.world, screen.opener);
    if (!pixel) continue;
    // A new button is noticed, and tapped a while later, when the first steps are behind.
    double since = shownSince_.try_emplace(screen.root, now.gameSeconds).first->second;
    if (now.gameSeconds - since < kNoticeSeconds) continue;
    if (now.gameSeconds - tappedAt_ >= kBetweenTaps && ++tries_[screen.root] > kTries) {
      visited_.insert(screen.root);
      continue;
    }
    pixel_ = *pixel;
    return true;
  }
  return false;
}

void VisitScreens::Act(const Situation& now, Hands& hands) {
  hands.Stick({0, 0});
  // As for any window: a second tap while the first one's window opens or closes would land
  // on what lies beneath.
  if (pixel_.x < 0 || hands.Tapping() || now.gameSeconds - tappedAt_ < kBetweenTaps) return;
  hands.Tap(pixel_);
  tappedAt_ = now.gameSeconds;
}

}  // namespace autoplay
