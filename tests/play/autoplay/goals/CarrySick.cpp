/*
 * Moves the sick during a pandemic: Look takes the first incident that is running and has a tag,
 * then chooses between a bin, the car and a hobo. The choice goes into trip_ through Aim, and Act
 * reads trip_.leg to tell standing in a zone from walking after position_. Act therefore relies on
 * an earlier Wanted having returned true.
 */
#include "autoplay/goals/CarrySick.h"

#include <limits>

#include <glm/geometric.hpp>

#include "autoplay/Route.h"
#include "autoplay/Zones.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/shelter/events/PandemicIncident.h"

namespace autoplay {

bool CarrySick::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool CarrySick::Look(const Situation& now) {
  auto* carry = now.player != nullptr ? now.player->object().GetComponent<game::Carry>() : nullptr;
  if (carry == nullptr) return false;
  for (game::PandemicIncident* pandemic : now.world.FindAll<game::PandemicIncident>()) {
    if (!pandemic->Activated || pandemic->IsEnding() || !pandemic->PandemicHoboTag) continue;
    bool holdsSick = !carry->isEmpty() && carry->CarryingTag != nullptr &&
                     *carry->CarryingTag == *pandemic->PandemicHoboTag;
    // Other things in the arms would keep the sick out of them: into a bin with them.
    if (!carry->isEmpty() && !holdsSick) {
      engine::Object* bin = NearestBin(now);
      engine::Object* binZone = bin != nullptr ? StandZone(*bin) : nullptr;
      if (binZone == nullptr) return false;
      trip_.Aim(now, PathOf(*bin), true, binZone, carry->count());
      return true;
    }
    engine::Object* sick = nullptr;
    float distance = std::numeric_limits<float>::max();
    // Full arms skip the search, so sick stays null and the car is chosen below.
    if (carry->HaveSpace()) {
      for (const auto& held : pandemic->hobos) {
        engine::Object* hobo = held.Get();
        if (hobo == nullptr || !hobo->activeInHierarchy()) continue;
        float d = glm::distance(now.PlayerAt(), hobo->transform().position());
        if (d < distance) {
          sick = hobo;
          distance = d;
        }
      }
    }
    game::ObjectGetter* car = pandemic->Getter.Get();
    engine::Object* zone = car != nullptr ? StandZone(car->object()) : nullptr;
    // With one sick in the arms, room for more and a hobo to be found this is false and the
    // pick-up goes on; full arms or no hobo left make it true.
    bool toCar = sick == nullptr || (holdsSick && !carry->HaveSpace());
    // The car needs a sick in the arms and a zone to stand in. A pick-up goes ahead even when zone
    // is null, as Act then uses only position_.
    if (toCar && (!holdsSick || zone == nullptr)) return false;
    std::string target = toCar ? PathOf(car->object()) : PathOf(*sick);
    trip_.Aim(now, target, toCar, zone, carry->count());
    if (!toCar) position_ = sick->transform().position();
    return true;
  }
  return false;
}

void CarrySick::Act(const Situation& now, Hands& hands) {
  if (trip_.leg) {
    trip_.Stand(now, hands);
    return;
  }
  // The sick wander: the walk follows the one it chose, wherever it goes.
  hands.Stick(StickOnRoute(now.world, now.PlayerAt(), position_, 0.05f));
}

}  // namespace autoplay
