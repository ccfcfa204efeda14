/*
 * Walks to the nearest pick-up that the memory does not avoid and waits there for a button to tap.
 * Wanted does the looking and stores the target, its position, the button's pixel and the banner's
 * start; Act works from these, so it must follow a Wanted that returned true in the same frame.
 * Act gives up on a pick-up by writing an end time to the shared memory, under a key that starts
 * with the goal's name.
 */
#include "autoplay/OfferGoal.h"

#include <limits>

#include <glm/geometric.hpp>

#include "autoplay/Route.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/economy/offers/BannerController.h"
#include "game/economy/video_placements/MoneyBagType.h"

namespace autoplay {

namespace {
constexpr float kOnPickUp = 0.4f;
/// The banner scales in before its buttons sit where they are drawn.
constexpr double kBannerSettleSeconds = 0.6;
constexpr double kTapAgainSeconds = 1;
constexpr double kNoBannerSeconds = 3;
constexpr double kBlockedSeconds = 2;
constexpr double kAvoidSeconds = 20;
/// A pick-up of another kind stays of that kind.
constexpr double kForGood = std::numeric_limits<double>::max();
}  // namespace

bool OfferGoal::Wanted(const Situation& now) {
  std::string nearest;
  float best = std::numeric_limits<float>::max();
  for (game::MoneyBagType* look : now.world.FindAll<game::MoneyBagType>()) {
    engine::Object* pad = look->ActivatorObject.Get();
    if (pad == nullptr || !pad->activeInHierarchy()) continue;
    std::string path = PathOf(*pad);
    if (now.memory.Avoids(Mine(path), now.gameSeconds)) continue;
    float distance = glm::distance(now.PlayerAt(), pad->transform().position());
    // Equal distances go to the lesser path, so the choice does not hang on the order of the
    // search.
    if (distance < best || (distance == best && path < nearest)) {
      best = distance;
      nearest = path;
      position_ = pad->transform().position();
    }
  }
  // Without this restart, time spent standing on the old pick-up would count against the new one.
  if (nearest != target_) {
    target_ = nearest;
    standingSince_ = -1;
  }
  if (target_.empty()) return false;
  // The run-long banner view, up with this goal's button or with another kind's only.
  bannerUp_ = false;
  otherKind_ = false;
  auto* banner = now.world.FindFirst<game::BannerController>(true);
  engine::Object* card = banner != nullptr ? banner->RV_BannerUI.Get() : nullptr;
  if (card != nullptr && card->activeInHierarchy()) {
    engine::Button* button = Button(*banner);
    std::optional<engine::Vec2> pixel =
        button != nullptr ? TapPoint(now.world, button->object()) : std::nullopt;
    // A shown card sets exactly one of the two flags: a button that cannot be tapped counts as
    // another kind. A hidden card leaves both false.
    bannerUp_ = pixel.has_value();
    otherKind_ = !bannerUp_;
    if (pixel) button_ = *pixel;
  }
  if (!bannerUp_)
    bannerSince_ = -1;
  else if (bannerSince_ < 0)
    bannerSince_ = now.gameSeconds;
  return true;
}

void OfferGoal::Act(const Situation& now, Hands& hands) {
  bool onPickUp = glm::distance(engine::Vec2(now.PlayerAt().x, now.PlayerAt().z),
                                engine::Vec2(position_.x, position_.z)) < kOnPickUp;
  if (!onPickUp) {
    standingSince_ = -1;
    hands.Stick(StickOnRoute(now.world, now.PlayerAt(), position_, 0.1f));
    if (walk_.Blocked(now, kBlockedSeconds))
      now.memory.avoidUntil[Mine(target_)] = now.gameSeconds + kAvoidSeconds;
    return;
  }
  hands.Stick({0, 0});
  if (standingSince_ < 0) standingSince_ = now.gameSeconds;
  if (otherKind_) {
    now.memory.avoidUntil[Mine(target_)] = kForGood;
    return;
  }
  if (bannerUp_) {
    // For a banner up since second 10, the first tap comes at about 10.6 and the next, if it is
    // still up, at about 11.6.
    if (now.gameSeconds - bannerSince_ >= kBannerSettleSeconds &&
        now.gameSeconds - tappedAt_ >= kTapAgainSeconds) {
      hands.Tap(button_);
      tappedAt_ = now.gameSeconds;
    }
    return;
  }
  // The wait runs from the step onto the pick-up, also while a banner shows. Standing since second
  // 10 with none up, the goal gives up just after 13 and stays away until about 33.
  if (now.gameSeconds - standingSince_ > kNoBannerSeconds)
    now.memory.avoidUntil[Mine(target_)] = now.gameSeconds + kAvoidSeconds;
}

}  // namespace autoplay
