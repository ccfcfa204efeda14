/*
 * Works in two legs, fetching from a stack and standing at a shelf: Wanted chooses the leg and Act
 * stands in its zone. The shelf is settled first, as its tag filter decides which stacks and which
 * load will do. Act uses the zone_ that Wanted stored, so it may run only after Wanted has
 * returned true. In turn, the lastActed_ that Act writes tells the next Wanted whether the work is
 * still going on.
 */
#include "autoplay/goals/StockShelves.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "autoplay/Zones.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/points/ObjectDispenserPreEventPoint.h"

namespace autoplay {

namespace {
constexpr int kLowAt = 1;
constexpr double kResumeSeconds = 0.1;

// A shelf without a filter takes any kind that is not null.
bool Wants(const game::StackManager& shelf, const std::shared_ptr<game::Tag>& kind) {
  if (kind == nullptr) return false;
  if (!shelf.Filter) return true;
  return std::any_of(shelf.FilterTags.begin(), shelf.FilterTags.end(),
                     [&](const auto& tag) { return tag != nullptr && *tag == *kind; });
}

/// Whether the items on `stack` are of a kind that `shelf` takes.
bool Holds(game::StackManager& stack, const game::StackManager& shelf) {
  engine::Object* top = stack.GetLast();
  auto* tags = top != nullptr ? top->GetComponent<game::Tags>() : nullptr;
  if (tags == nullptr) return false;
  return std::any_of(tags->_tags.begin(), tags->_tags.end(),
                     [&](const auto& tag) { return Wants(shelf, tag); });
}

}  // namespace

bool StockShelves::Wanted(const Situation& now) {
  game::Carry* carry = now.player != nullptr ? now.player->object().GetComponent<game::Carry>() : nullptr;
  if (carry == nullptr) return false;
  // The shelf worked on stays chosen until it is full or the carry is spent; otherwise the
  // emptiest one that has run low.
  game::StackManager* shelf = nullptr;
  engine::Object* shelfObject = nullptr;
  for (auto* point : now.world.FindAll<game::ObjectDispenserPreEventPoint>()) {
    game::StackManager* stack = point->StackManager.Get();
    if (stack == nullptr || !point->object().activeInHierarchy() || stack->isFull()) continue;
    std::string at = PathOf(point->object());
    if (now.memory.Avoids(at, now.gameSeconds)) continue;
    // Act must have run within the last 0.1 game seconds; a shelf left for longer competes again
    // by its count.
    bool current = at == shelf_ && now.gameSeconds - lastActed_ <= kResumeSeconds;
    if (!current && stack->Count() > kLowAt) continue;
    // The current shelf wins over an emptier one: at 3 items it still beats a shelf at 0.
    // Otherwise counts of 1 and 0 choose the 0, and a tie keeps the first found.
    if (shelf == nullptr || current || stack->Count() < shelf->Count()) {
      shelf = stack;
      shelfObject = &point->object();
      if (current) break;
    }
  }
  if (shelf == nullptr) return false;
  shelf_ = PathOf(*shelfObject);
  if (!carry->isEmpty() && !Wants(*shelf, carry->CarryingTag)) return false;
  engine::Object* thing = shelfObject;
  bool fetching = carry->isEmpty();
  // A load is taken whole: while the stack it is filling from still gives, it stays there.
  if (!fetching && fetching_ && carry->HaveSpace() && now.gameSeconds - lastActed_ <= kResumeSeconds) {
    // If the stack is gone or empty, thing stays the shelf and fetching stays false, which turns
    // the load into a delivery.
    for (game::SpawnAndStack* stack : now.world.FindAll<game::SpawnAndStack>()) {
      if (PathOf(stack->object()) != target_ || stack->Count() == 0) continue;
      thing = &stack->object();
      fetching = true;
    }
  } else if (fetching) {
    thing = nullptr;
    float best = std::numeric_limits<float>::max();
    for (game::SpawnAndStack* stack : now.world.FindAll<game::SpawnAndStack>()) {
      if (stack == shelf || stack->IsMoneyStack || !stack->enabled() || stack->Count() == 0) continue;
      // Another dispenser's shelf is not a source, or stocking one would empty the other.
      if (stack->object().GetComponent<game::ObjectDispenserPreEventPoint>() != nullptr ||
          !Holds(*stack, *shelf))
        continue;
      float d = glm::distance(now.PlayerAt(), stack->transform().position());
      if (d < best) {
        best = d;
        thing = &stack->object();
      }
    }
    if (thing == nullptr) return false;
  }
  engine::Object* zone = StandZone(*thing);
  if (zone == nullptr) return false;
  std::string path = PathOf(*thing);
  // A new target or leg restarts the clock, as does a change in the carry count below.
  if (path != target_ || fetching != fetching_) {
    target_ = path;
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

void StockShelves::Act(const Situation& now, Hands& hands) {
  // Time in which Act was not called must not count as standing without a change. This comes
  // before lastActed_ is overwritten, or the gap would be zero.
  if (now.gameSeconds - lastActed_ > kResumeSeconds) lastChange_ = now.gameSeconds;
  lastActed_ = now.gameSeconds;
  StandInZone(now, hands, *zone_, lastChange_, walk_, shelf_);
}

}  // namespace autoplay
