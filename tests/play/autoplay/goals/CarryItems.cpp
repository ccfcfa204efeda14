#include "autoplay/goals/CarryItems.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "autoplay/Zones.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"

namespace autoplay {

namespace {
constexpr float kBody = 0.5f;
constexpr double kRestSeconds = 40;
constexpr double kResumeSeconds = 0.1;

bool Takes(const game::ObjectGetter& getter, const std::shared_ptr<game::Tag>& kind) {
  if (getter._isLocked || kind == nullptr) return false;
  if (!getter.Filter) return true;
  bool listed = std::any_of(getter.Tags.begin(), getter.Tags.end(),
                            [&](const auto& tag) { return tag != nullptr && *tag == *kind; });
  return listed != getter.BlackFilter;
}

/// A getter that a player can hand things to: one with a zone to stand in (a courier's drop
/// at a shelf has none).
bool Reachable(game::ObjectGetter& getter) {
  return getter.enabled() && StandZone(getter.object()) != nullptr;
}

/// Whether some reachable getter takes the kind of item on top of `stack`.
bool SomeoneTakes(engine::World& world, game::StackManager& stack) {
  engine::Object* top = stack.GetLast();
  auto* tags = top != nullptr ? top->GetComponent<game::Tags>() : nullptr;
  if (tags == nullptr) return false;
  for (game::ObjectGetter* getter : world.FindAll<game::ObjectGetter>()) {
    if (!Reachable(*getter)) continue;
    for (const auto& kind : tags->_tags) {
      if (Takes(*getter, kind)) return true;
    }
  }
  return false;
}

bool TakesOnly(const game::StackManager& input, const game::Carry& carry) {
  if (!input.Filter || carry.CarryingTag == nullptr) return false;
  return std::any_of(input.FilterTags.begin(), input.FilterTags.end(),
                     [&](const auto& tag) { return tag != nullptr && *tag == *carry.CarryingTag; });
}

/// Keeps the nearest of the candidates the memory does not avoid, ties to the first path.
struct Nearest {
  const Situation& now;
  engine::Object* best = nullptr;
  std::string path;
  float distance = std::numeric_limits<float>::max();

  void Offer(engine::Object& thing) {
    std::string at = PathOf(thing);
    if (now.memory.Avoids(at, now.gameSeconds)) return;
    float d = glm::distance(now.PlayerAt(), thing.transform().position());
    if (d < distance || (d == distance && at < path)) {
      best = &thing;
      path = at;
      distance = d;
    }
  }
};

}  // namespace

bool CarryItems::Wanted(const Situation& now) {
  game::Carry* carry = now.player != nullptr ? now.player->object().GetComponent<game::Carry>() : nullptr;
  if (carry == nullptr) return false;
  // An emptied carry ends a run, however the items went.
  if (carried_ > 0 && carry->isEmpty()) restUntil_ = now.gameSeconds + kRestSeconds;
  carried_ = carry->count();
  Nearest nearest{now};
  bool fetching = carry->isEmpty();
  // A load is taken whole: while the player stands at the stack it is filling from, the carry
  // has room and the stack still gives, it waits there for the rest.
  if (!fetching && fetching_ && carry->HaveSpace() && now.gameSeconds - lastActed_ <= kResumeSeconds) {
    for (game::SpawnAndStack* stack : now.world.FindAll<game::SpawnAndStack>()) {
      if (PathOf(stack->object()) != target_ || stack->Count() == 0) continue;
      engine::Object* zone = StandZone(stack->object());
      // The player's body takes from the zone before its middle is inside.
      if (zone != nullptr && InsideZone(*zone, now.PlayerAt(), -kBody)) nearest.Offer(stack->object());
    }
    fetching = nearest.best != nullptr;
  }
  if (fetching && nearest.best == nullptr) {
    if (now.gameSeconds < restUntil_) return false;
    for (game::SpawnAndStack* stack : now.world.FindAll<game::SpawnAndStack>()) {
      // Shelves that hobos take from are stocked, not emptied.
      if (stack->IsMoneyStack || !stack->enabled() ||
          stack->object().GetComponent<game::ObjectDispenserPreEventPoint>() != nullptr ||
          !SomeoneTakes(now.world, *stack))
        continue;
      // A load worth the walk: as much as the carry holds, or all the stack can hold.
      if (stack->Count() >= std::min(carry->MaxCapacity(), stack->MaxCapacity()))
        nearest.Offer(stack->object());
    }
  } else if (!fetching) {
    for (game::ObjectGetter* getter : now.world.FindAll<game::ObjectGetter>()) {
      if (Reachable(*getter) && Takes(*getter, carry->CarryingTag)) nearest.Offer(getter->object());
    }
    // A machine's input stack that takes only this kind (the recycler's, for trash).
    for (game::StackManager* input : now.world.FindAll<game::StackManager>()) {
      // Shelves that hobos take from are the stocking goal's.
      if (!input->enabled() || !input->HaveSpace() || !TakesOnly(*input, *carry) ||
          input->object().GetComponent<game::ObjectDispenserPreEventPoint>() != nullptr)
        continue;
      nearest.Offer(input->object());
    }
  }
  engine::Object* zone = nearest.best != nullptr ? StandZone(*nearest.best) : nullptr;
  if (zone == nullptr) return false;
  if (nearest.path != target_ || fetching != fetching_) {
    target_ = nearest.path;
    fetching_ = fetching;
    count_ = carry->count();
    lastChange_ = now.gameSeconds;
  }
  zone_ = zone;
  if (carry->count() != count_) {
    count_ = carry->count();
    lastChange_ = now.gameSeconds;
  }
  return true;
}

void CarryItems::Act(const Situation& now, Hands& hands) {
  // A run taken up again after other goals starts its patience anew.
  if (now.gameSeconds - lastActed_ > kResumeSeconds) lastChange_ = now.gameSeconds;
  lastActed_ = now.gameSeconds;
  StandInZone(now, hands, *zone_, lastChange_, walk_, target_);
}

}  // namespace autoplay
