#include "autoplay/goals/SupplyStage.h"

#include "autoplay/Zones.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/events/StageRoom.h"

namespace autoplay {

namespace {
/// How far the player's body reaches out of its middle.
constexpr float kBody = 0.5f;

/// The tag of what a stack holds, read from its top item.
std::shared_ptr<game::Tag> TagOfTop(const game::StackManager& stack) {
  engine::Object* top = stack.GetLast();
  auto* tags = top != nullptr ? top->GetComponent<game::Tags>() : nullptr;
  return tags != nullptr && !tags->_tags.empty() ? tags->_tags.front() : nullptr;
}
}  // namespace

bool SupplyStage::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool SupplyStage::Look(const Situation& now) {
  auto* carry = now.player != nullptr ? now.player->object().GetComponent<game::Carry>() : nullptr;
  if (carry == nullptr) return false;
  for (game::StageRoom* stage : now.world.FindAll<game::StageRoom>()) {
    if (concertsOnly_ && !stage->eventActive) continue;
    game::SpawnAndStack* tickets = stage->TicketStack.Get();
    engine::Collider* input = stage->CarryInputCollider.Get();
    if (tickets == nullptr || input == nullptr || !tickets->HaveSpace() || !input->enabled()) continue;
    std::shared_ptr<game::Tag> ticket = TagOfTop(*tickets);
    engine::Object* target = nullptr;
    bool fetching = carry->isEmpty();
    // A load is taken whole: at the desk, with room in the arms for more tickets, it stays for
    // the next one, as the fans buy faster than single tickets come.
    bool topUp = !fetching && trip_.leg && carry->HaveSpace() &&
                 (ticket == nullptr || (carry->CarryingTag != nullptr && *carry->CarryingTag == *ticket));
    if (fetching || topUp) {
      for (game::SpawnAndStack* desk : now.world.FindAll<game::SpawnAndStack>()) {
        // Topping up, it waits for the desk's next ticket.
        if (desk == tickets || desk->IsMoneyStack || (desk->Count() == 0 && !topUp)) continue;
        std::shared_ptr<game::Tag> kind = TagOfTop(*desk);
        // Until the stage's stack holds a ticket to compare with, the desk is known by its name.
        bool gives = ticket != nullptr ? kind != nullptr && *kind == *ticket
                                       : desk->object().transform().parent() != nullptr &&
                                             desk->object().transform().parent()->object().name ==
                                                 stage->object().name + " Ticket Desk";
        if (gives) target = &desk->object();
      }
      engine::Object* at = target != nullptr ? StandZone(*target) : nullptr;
      // The body takes from the zone before its middle is inside.
      if (topUp && (at == nullptr || !InsideZone(*at, now.PlayerAt(), -kBody))) target = nullptr;
      fetching = fetching || target != nullptr;
    }
    if (!fetching) {
      if (ticket == nullptr || (carry->CarryingTag != nullptr && *carry->CarryingTag == *ticket)) {
        target = &input->object();
      } else if (engine::Object* bin = NearestBin(now); bin != nullptr && stage->eventActive) {
        // The fans wait, and what the arms hold keeps the tickets out of them: into a bin with it.
        trip_.Aim(now, PathOf(*bin), false, StandZone(*bin), carry->count());
        return true;
      }
    }
    engine::Object* zone = target != nullptr ? (fetching ? StandZone(*target) : target) : nullptr;
    if (zone == nullptr) continue;
    std::string path = PathOf(*target);
    if (now.memory.Avoids(path, now.gameSeconds)) continue;
    trip_.Aim(now, path, fetching, zone, carry->count());
    return true;
  }
  return false;
}

void SupplyStage::Act(const Situation& now, Hands& hands) { trip_.Stand(now, hands); }

}  // namespace autoplay
