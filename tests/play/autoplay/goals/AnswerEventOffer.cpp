#include "autoplay/goals/AnswerEventOffer.h"

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/economy/offers/RewardedVideoBannerManager.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/PandemicIncident.h"
#include "game/shelter/events/StageRoom.h"

namespace autoplay {

namespace {
/// The offers the timed events put up by themselves, with the banner each puts them on.
struct EventOffer {
  game::RewardedVideoBannerManager* banner;
  game::RewardedVideoConfig* offer;
};

std::vector<EventOffer> EventOffers(engine::World& world) {
  std::vector<EventOffer> offers;
  for (game::EmergencyRoom* room : world.FindAll<game::EmergencyRoom>())
    offers.push_back({room->RV_Banner.Get(), room->RV_Config.Get()});
  for (game::PandemicIncident* pandemic : world.FindAll<game::PandemicIncident>())
    offers.push_back({pandemic->RV_Banner.Get(), pandemic->RV_Config.Get()});
  for (game::StageRoom* stage : world.FindAll<game::StageRoom>()) {
    offers.push_back({stage->RV_Banner.Get(), stage->RV_Config.Get()});
    offers.push_back({stage->RV_Banner.Get(), stage->RVCapacity_Config.Get()});
  }
  return offers;
}
}  // namespace

bool AnswerEventOffer::Wanted(const Situation& now) {
  bool up = looks_.Due(now) && looks_.Found(now, Look(now));
  if (!up)
    upSince_ = -1;
  else if (upSince_ < 0)
    upSince_ = now.gameSeconds;
  return up;
}

bool AnswerEventOffer::Look(const Situation& now) {
  for (const EventOffer& shown : EventOffers(now.world)) {
    if (shown.banner == nullptr || shown.offer == nullptr || !shown.banner->IsBannerActive() ||
        shown.banner->currentConfig.Get() != shown.offer)
      continue;
    // The banner manager holds the view it fills in: its buttons are where they are drawn.
    game::RewardedVideoBannerManager* view = shown.banner;
    auto shownAt = [&](const engine::Handle<engine::Button>& button) -> std::optional<engine::Vec2> {
      return button.Get() != nullptr ? TapPoint(now.world, button->object()) : std::nullopt;
    };
    // A video that cannot be had leaves the offer to be closed.
    std::optional<engine::Vec2> pixel = take_ ? shownAt(view->PlayRVButton) : std::nullopt;
    if (!pixel) pixel = shownAt(view->CloseButton);
    if (!pixel) return false;
    pixel_ = *pixel;
    return true;
  }
  return false;
}

void AnswerEventOffer::Act(const Situation& now, Hands& hands) {
  hands.Stick({0, 0});
  if (hands.Tapping() || now.gameSeconds - upSince_ < kSettleSeconds ||
      now.gameSeconds - tappedAt_ < kBetweenTaps)
    return;
  hands.Tap(pixel_);
  tappedAt_ = now.gameSeconds;
}

}  // namespace autoplay
