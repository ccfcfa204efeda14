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
#include "game/shelter/recycler/RecyclerLogic.h"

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

/// A machine's input stack that takes only certain kinds, `kind` among them (the recycler's,
/// for trash); shelves that hobos take from are the stocking goal's.
bool TakesOnly(const game::StackManager& input, const std::shared_ptr<game::Tag>& kind) {
  if (!input.enabled() || !input.Filter || kind == nullptr ||
      input.object().GetComponent<game::ObjectDispenserPreEventPoint>() != nullptr)
    return false;
  return std::any_of(input.FilterTags.begin(), input.FilterTags.end(),
                     [&](const auto& tag) { return tag != nullptr && *tag == *kind; });
}

/// A bin that takes anything: where a player throws what nobody else wants.
bool IsBin(const game::ObjectGetter& getter) {
  return !getter.Filter && dynamic_cast<const game::TrashCan*>(&getter) != nullptr;
}

/// A getter that a player can hand things to: one with a zone to stand in (a courier's drop
/// at a shelf has none).
bool Reachable(game::ObjectGetter& getter) {
  return getter.enabled() && StandZone(getter.object()) != nullptr;
}

/// Whether some reachable getter, or a machine's input with room, takes the kind of item on
/// top of `stack`.
bool SomeoneTakes(engine::World& world, game::StackManager& stack) {
  engine::Object* top = stack.GetLast();
  auto* tags = top != nullptr ? top->GetComponent<game::Tags>() : nullptr;
  if (tags == nullptr) return false;
  for (const auto& kind : tags->_tags) {
    for (game::ObjectGetter* getter : world.FindAll<game::ObjectGetter>()) {
      if (Reachable(*getter) && !IsBin(*getter) && Takes(*getter, kind)) return true;
    }
    for (game::StackManager* input : world.FindAll<game::StackManager>()) {
      if (input != &stack && input->HaveSpace() && TakesOnly(*input, kind)) return true;
    }
  }
  return false;
}

/// Whether `stack` holds what a recycler takes in, or is a recycler's output.
bool ForARecycler(engine::World& world, game::StackManager& stack) {
  engine::Object* top = stack.GetLast();
  auto* tags = top != nullptr ? top->GetComponent<game::Tags>() : nullptr;
  for (game::RecyclerLogic* recycler : world.FindAll<game::RecyclerLogic>()) {
    if (recycler->OutputStack.Get() == &stack) return true;
    game::StackManager* input = recycler->InputStack.Get();
    if (input == nullptr || tags == nullptr) continue;
    for (const auto& kind : tags->_tags) {
      if (TakesOnly(*input, kind)) return true;
    }
  }
  return false;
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
  if (carry->isEmpty()) loaded_ = false;
  // Another goal's load is that goal's to deliver.
  if (forTheRecycler_ && !carry->isEmpty() && !loaded_) return false;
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
    // The recycle room's bin fills while the player is away: its runs need no rest.
    if (!forTheRecycler_ && now.gameSeconds < restUntil_) return false;
    for (game::SpawnAndStack* stack : now.world.FindAll<game::SpawnAndStack>()) {
      // Shelves that hobos take from are stocked, not emptied.
      if (stack->IsMoneyStack || !stack->enabled() ||
          stack->object().GetComponent<game::ObjectDispenserPreEventPoint>() != nullptr ||
          !SomeoneTakes(now.world, *stack) || (forTheRecycler_ && !ForARecycler(now.world, *stack)))
        continue;
      // A load worth the walk: as much as the carry holds, or all the stack can hold.
      if (stack->Count() >= std::min(carry->MaxCapacity(), stack->MaxCapacity()))
        nearest.Offer(stack->object());
    }
  } else if (!fetching) {
    for (game::ObjectGetter* getter : now.world.FindAll<game::ObjectGetter>()) {
      if (Reachable(*getter) && !IsBin(*getter) && Takes(*getter, carry->CarryingTag))
        nearest.Offer(getter->object());
    }
    for (game::StackManager* input : now.world.FindAll<game::StackManager>()) {
      if (input->HaveSpace() && TakesOnly(*input, carry->CarryingTag)) nearest.Offer(input->object());
    }
    // What nobody wants (medicine picked up on the way past a shelf) goes into a bin.
    if (nearest.best == nullptr) {
      if (engine::Object* bin = NearestBin(now)) nearest.Offer(*bin);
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
  if (fetching_) loaded_ = true;
  StandInZone(now, hands, *zone_, lastChange_, walk_, target_);
}

}  // namespace autoplay
