/*
 * Brings medicine to patients while an emergency room's event is active. Look goes over the
 * occupied beds: empty arms get the nearest stack with a medicine some bed wants, and loaded arms
 * the nearest bed that wants what they hold. A room's medicine that finds no bed goes to a bin.
 * The chosen place is handed to trip_, and Act only stands where it was last aimed.
 */
#include "autoplay/goals/TreatPatients.h"

#include <limits>

#include <glm/geometric.hpp>

#include "autoplay/Zones.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/events/EmergencyRoom.h"
#include "game/shelter/events/MedicalBed.h"

namespace autoplay {

namespace {
/// What a stack gives: the tag of the item on its top holds it, when it has that tag.
bool Gives(const game::StackManager& stack, const std::shared_ptr<game::Tag>& tag) {
  engine::Object* top = stack.GetLast();
  auto* tags = top != nullptr ? top->GetComponent<game::Tags>() : nullptr;
  // A stack without a top item, or with an untagged one, gives nothing.
  return tags != nullptr && tags->HasTag(tag);
}
}  // namespace

bool TreatPatients::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool TreatPatients::Look(const Situation& now) {
  auto* carry = now.player != nullptr ? now.player->object().GetComponent<game::Carry>() : nullptr;
  if (carry == nullptr) return false;
  engine::Object* best = nullptr;
  float distance = std::numeric_limits<float>::max();
  bool fetching = carry->isEmpty();
  // Keeps the nearest place offered so far, across beds and rooms; best stays null while
  // everything offered is being avoided.
  auto offer = [&](engine::Object& thing) {
    if (now.memory.Avoids(PathOf(thing), now.gameSeconds)) return;
    float d = glm::distance(now.PlayerAt(), thing.transform().position());
    if (d < distance) {
      best = &thing;
      distance = d;
    }
  };
  for (game::EmergencyRoom* room : now.world.FindAll<game::EmergencyRoom>()) {
    if (!room->eventActive) continue;
    // Set for a load that is any medicine of this room, even one a bed wants; it counts as wrong
    // only if best is still null after the beds.
    bool wrongMedicine = false;
    for (const auto& medicine : room->TypeOfMedicine) {
      if (medicine && medicine->tag && carry->CarryingTag && *carry->CarryingTag == *medicine->tag)
        wrongMedicine = true;
    }
    for (const auto& held : room->BedPoints) {
      game::MedicalBed* bed = held.Get();
      // A bed counts only once its patient has arrived, not as soon as it is taken.
      if (bed == nullptr || bed->isFree || !bed->isPatientArrived || !bed->typeOfMedicine) continue;
      const std::shared_ptr<game::Tag>& wanted = bed->typeOfMedicine->tag;
      if (!wanted) continue;
      if (fetching) {
        for (game::SpawnAndStack* stack : now.world.FindAll<game::SpawnAndStack>()) {
          if (stack->Count() > 0 && Gives(*stack, wanted)) offer(stack->object());
        }
      } else if (carry->CarryingTag != nullptr && *carry->CarryingTag == *wanted) {
        offer(bed->object());
      }
    }
    // Medicine that no bed asks for (picked up on the way past a shelf) holds the hands that
    // should fetch the right one: into a bin with it.
    if (wrongMedicine && best == nullptr) {
      if (engine::Object* bin = NearestBin(now)) offer(*bin);
    }
  }
  // Only the nearest place is asked for a zone; without one the look finds nothing, and no farther
  // place is tried.
  engine::Object* zone = best != nullptr ? StandZone(*best) : nullptr;
  if (zone == nullptr) return false;
  std::string path = PathOf(*best);
  // fetching is true only for a stack; a bed and a bin both count as the delivery leg.
  trip_.Aim(now, path, fetching, zone, carry->count());
  return true;
}

void TreatPatients::Act(const Situation& now, Hands& hands) { trip_.Stand(now, hands); }

}  // namespace autoplay
