#include "autoplay/goals/ResolveIncident.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>

#include "autoplay/Pads.h"
#include "autoplay/Route.h"
#include "autoplay/Zones.h"
#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/ObjectGetter.h"
#include "game/kit/tags/Tags.h"
#include "game/shelter/events/PandemicIncident.h"
#include "game/shelter/incidents/Incident.h"
#include "game/shelter/incidents/IncidentsManager.h"
#include "game/shelter/incidents/LookAtConstraint.h"
#include "game/shelter/incidents/SmellyHoboIncident.h"

namespace autoplay {

namespace {
constexpr double kBlockedSeconds = 2;
constexpr double kAvoidSeconds = 10;

/// A pad that something gone wrong put out: a pad that fills by standing and empties again,
/// neither a purchase, an exit nor the shelter's service.
bool PutRightOnIt(engine::World& world, const Pad& pad) {
  if (pad.serves || pad.path.starts_with("Exit ")) return false;
  engine::Object* object = FindPath(world, pad.path);
  auto* activator = object != nullptr ? object->GetComponent<game::ProgressActivator>() : nullptr;
  return activator != nullptr && activator->AutoReset &&
         dynamic_cast<game::BuyController*>(activator) == nullptr;
}

float FloorDistance(engine::Vec3 a, engine::Vec3 b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}
}  // namespace

bool ResolveIncident::Wanted(const Situation& now) { return looks_.Due(now) && looks_.Found(now, Look(now)); }

bool ResolveIncident::Look(const Situation& now) {
  bool running = false;
  bool pandemic = false;
  for (game::Incident* incident : now.world.FindAll<game::Incident>()) {
    // The pandemic is a timed event; its own goal plays it.
    bool timed = dynamic_cast<game::PandemicIncident*>(incident) != nullptr;
    if (incident->Activated && !timed) running = true;
    if (incident->Activated && timed) pandemic = true;
  }
  std::string best;
  engine::Vec3 at{0};
  float distance = std::numeric_limits<float>::max();
  auto offer = [&](const std::string& path, engine::Vec3 position) {
    if (now.memory.Avoids(path, now.gameSeconds)) return;
    float d = FloorDistance(now.PlayerAt(), position);
    if (d < distance || (d == distance && path < best)) {
      best = path;
      at = position;
      distance = d;
    }
  };
  if (running) {
    auto* carry = now.player != nullptr ? now.player->object().GetComponent<game::Carry>() : nullptr;
    // The smelly hobo first: it stuns passers-by faster than their pads can be filled. Picked
    // up, it goes to the getter that takes it (the showers' wash).
    if (carry != nullptr && carry->isEmpty()) {
      for (game::SmellyHoboActor* smelly : now.world.FindAll<game::SmellyHoboActor>())
        offer(PathOf(smelly->object()), smelly->transform().position());
    } else if (carry != nullptr && carry->CarryingTag != nullptr) {
      // Only the smelly hobo goes to the wash: a medicine in the arms would lead to a bed.
      bool holdsSmelly = false;
      for (game::SmellyHoboActor* smelly : now.world.FindAll<game::SmellyHoboActor>()) {
        auto* tags = smelly->object().GetComponentInChildren<game::Tags>(true);
        if (tags == nullptr) continue;
        for (const auto& tag : tags->_tags)
          holdsSmelly = holdsSmelly || (tag != nullptr && *tag == *carry->CarryingTag);
      }
      // Arms full of something else cannot pick the smelly hobo up: they are emptied into a bin.
      bool smellyOut = !holdsSmelly && !now.world.FindAll<game::SmellyHoboActor>().empty();
      if (smellyOut) {
        if (engine::Object* bin = NearestBin(now)) {
          if (engine::Object* zone = StandZone(*bin)) offer(PathOf(*bin), zone->transform().position());
        }
      }
      for (game::SmellyHoboIncident* incident : now.world.FindAll<game::SmellyHoboIncident>()) {
        if (!incident->isSpawned || !holdsSmelly) continue;
        for (game::TrashCan* wash : now.world.FindAll<game::TrashCan>()) {
          bool takes =
              wash->Filter && std::any_of(wash->Tags.begin(), wash->Tags.end(), [&](const auto& tag) {
                return tag != nullptr && *tag == *carry->CarryingTag;
              });
          engine::Object* zone = takes ? StandZone(wash->object()) : nullptr;
          if (zone != nullptr) offer(PathOf(wash->object()), zone->transform().position());
        }
      }
    }
  }
  // Then what ends the trouble before the passers-by it stunned: a thrower throws faster than
  // their stun pads fill. A stunned bot stands under its pad until it is filled, long after the
  // incident that stunned it has ended.
  for (bool stunned : {false, true}) {
    if (!best.empty() || (!running && !stunned)) continue;
    for (const Pad& pad : PadsOf(now)) {
      if (PutRightOnIt(now.world, pad) && (pad.path.find("Stun Pad") != std::string::npos) == stunned)
        offer(pad.path, pad.position);
    }
  }
  // Thrown trash lies about after the thrower is stopped, until it is walked over.
  if (best.empty()) {
    for (engine::Object* litter : FindByComponent(now.world, {"Destroyer"})) {
      if (litter->name == "Trash") offer(PathOf(*litter), litter->transform().position());
    }
  }
  // Nothing of it in sight: where the arrow points, as a player would go. While the pandemic
  // runs the arrow is its own (at the sick and the car), and an incident that has not yet broken
  // out (a room anarchy waits for a hobo to go to bed) shows nothing to follow.
  if (best.empty() && running && !pandemic) {
    game::IncidentsManager* scheduler = game::IncidentsManager::Instance(now.world);
    game::LookAtConstraint* arrow = scheduler != nullptr ? scheduler->Arrow.Get() : nullptr;
    if (arrow != nullptr && arrow->object().activeInHierarchy() && !arrow->sources.empty()) {
      if (engine::Transform* target = arrow->sources.front().sourceTransform.Get())
        offer("arrow:" + PathOf(target->object()), target->position());
    }
  }
  if (best.empty()) return false;
  if (best != target_) {
    target_ = best;
    walk_.Reset(now);
  }
  position_ = at;
  standing_ = distance < 0.5f;
  return true;
}

void ResolveIncident::Act(const Situation& now, Hands& hands) {
  hands.Stick(StickOnRoute(now.world, now.PlayerAt(), position_, 0.2f));
  if (standing_) return;
  if (walk_.Blocked(now, kBlockedSeconds)) now.memory.avoidUntil[target_] = now.gameSeconds + kAvoidSeconds;
}

}  // namespace autoplay
