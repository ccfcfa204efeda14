#include "autoplay/goals/CollectMoney.h"

#include <algorithm>

#include "autoplay/Autoplayer.h"
#include "autoplay/Pads.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStack.h"

#include <limits>

#include <glm/geometric.hpp>

#include "autoplay/Pads.h"
#include "autoplay/Route.h"
#include "engine/scene/Object.h"

namespace autoplay {

namespace {
constexpr float kNear = 0.6f;
constexpr double kStandSeconds = 1.5;
constexpr double kAvoidSeconds = 15;
constexpr double kWalkSeconds = 20;
}  // namespace

bool CollectMoney::Wanted(const Situation& now) {
  if (saving_) {
    std::vector<Pad> pads = PadsOf(now);
    int64_t shown = ShownMoney(now.world);
    // Worth the walk when what the stacks owe would pay for a pad that the money shown does not.
    int64_t owed = 0;
    for (game::MoneyStack* stack : now.world.FindAll<game::MoneyStack>())
      owed += static_cast<int64_t>(stack->MoneyAmount) * game::MoneyStack::COST_OF_ONE_BANKNOTE;
    if (AffordablePad(now, pads, shown) != nullptr || AffordablePad(now, pads, shown + owed) == nullptr)
      return false;
  }
  // Saving for a pad, it goes to the biggest pile first, as a player would: the nearest stack
  // may be one that the player's own passing keeps nearly empty while the money piles up in
  // the others.
  std::string chosen;
  int most = 0;
  float best = std::numeric_limits<float>::max();
  for (engine::Object* stack : FindByComponent(now.world, kStackKinds)) {
    std::string path = PathOf(*stack);
    if (now.memory.Avoids(path, now.gameSeconds)) continue;
    int owes = 0;
    if (saving_) {
      auto* banknotes = stack->GetComponent<game::MoneyStack>();
      if (banknotes == nullptr || banknotes->MoneyAmount == 0) continue;
      owes = banknotes->MoneyAmount;
    }
    float distance = glm::distance(now.PlayerAt(), stack->transform().position());
    bool closer = distance < best || (distance == best && path < chosen);
    if (owes > most || (owes == most && closer)) {
      most = owes;
      best = distance;
      chosen = path;
      position_ = stack->transform().position();
    }
  }
  if (chosen != target_) {
    arrived_ = -1;
    setOut_ = now.gameSeconds;
  }
  target_ = chosen;
  return !target_.empty();
}

void CollectMoney::Act(const Situation& now, Hands& hands) {
  engine::Vec2 stick = StickOnRoute(now.world, now.PlayerAt(), position_, kNear);
  hands.Stick(stick);
  if (stick != engine::Vec2(0, 0)) {
    if (now.gameSeconds - setOut_ >= kWalkSeconds)
      now.memory.avoidUntil[target_] = now.gameSeconds + kAvoidSeconds;
    return;
  }
  if (arrived_ < 0) arrived_ = now.gameSeconds;
  if (now.gameSeconds - arrived_ >= kStandSeconds)
    now.memory.avoidUntil[target_] = now.gameSeconds + kAvoidSeconds;
}

}  // namespace autoplay
