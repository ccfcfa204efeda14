/*
 * Sends the world's listed tip banknotes flying to the player and adds up their value. Both work
 * on the list that MoneyStackable keeps per world, so this component owns no banknotes itself. The
 * total is worked out afresh on each request, then handed to the OnShowTipAmount listeners or
 * compared with a threshold.
 */
#include "game/shelter/rooms/TipsCollector.h"

#include <glm/geometric.hpp>

#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStackable.h"
#include "game/kit/movement/Player.h"

namespace game {

void TipsCollector::OnCreated() { player = world().FindFirst<Player>(); }

void TipsCollector::CollectTips() {
  engine::Transform* into = Player::GetTransform(world());
  // The player found at creation is only a fallback for when the static lookup gives no transform;
  // with neither, nothing is collected and the list stays untouched.
  if (into == nullptr && player.IsAlive()) into = &player->transform();
  if (into == nullptr) return;
  auto& tips = MoneyStackable::MoneyTips(world());
  // `tips` refers to the shared list, so dead handles are removed for its other readers too.
  std::erase_if(tips, [](const engine::Handle<MoneyStackable>& tip) { return !tip.IsAlive(); });
  // A banknote stays listed until its flight ends; one already on its way is not sent again.
  std::vector<engine::Handle<MoneyStackable>> loose = tips;
  for (const auto& tip : loose) {
    MoneyStackable* banknote = tip.Get();
    if (banknote == nullptr || banknote->flightBegun()) continue;
    // A copy per banknote, since the duration depends on its own distance: 25 units at speed 10
    // take 2.5 seconds. A speed of zero or less gives a duration of 0 instead of a division by
    // zero.
    TweenJumpValues jump = moneyJumpValues;
    float distance = glm::distance(into->position(), banknote->transform().position());
    jump.duration = speed > 0 ? distance / speed : 0;
    banknote->FlyIntoPlayer(jump, std::nullopt);
  }
}

int TipsCollector::TipsTotal() {
  int total = 0;
  for (const auto& tip : MoneyStackable::MoneyTips(world())) {
    if (const MoneyStackable* banknote = tip.Get()) total += banknote->cost();
  }
  collectedTipsAmount = total;
  return total;
}

void TipsCollector::ShowTipAmount() { OnShowTipAmount.Invoke(TipsTotal()); }

void TipsCollector::ChangeActiveByMoneyCheck(engine::Object* shown) {
  int total = TipsTotal();
  if (shown != nullptr) shown->SetActive(total < minimumMoneyToShow);
}

void TipsCollector::Describe(engine::Schema<TipsCollector>& collector) {
  using Self = TipsCollector;
  collector.Base<engine::Component>()
      .Field("moneyJumpValues", &Self::moneyJumpValues)
      .Field("minimumMoneyToShow", &Self::minimumMoneyToShow)
      .Field("moneyScaleValues", &Self::moneyScaleValues)
      .Field("speed", &Self::speed)
      .Field("OnShowTipAmount", &Self::OnShowTipAmount)
      .Operation("CollectTips", &Self::CollectTips)
      .Operation("ShowTipAmount", &Self::ShowTipAmount)
      .Operation("ChangeActiveByMoneyCheck", &Self::ChangeActiveByMoneyCheck)
      .Operation("TipsTotal", &Self::TipsTotal);
}

}  // namespace game
