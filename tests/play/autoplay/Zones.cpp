/*
 * Finds the trigger boxes where a player stands to hand things over, and steers the player into
 * them. StandZone locates a thing's box and InsideZone decides whether to walk or hold still.
 * ZoneTrip::Aim keeps the time of the last change, which StandInZone measures its patience
 * against; when that runs out, the target's path goes into the shared memory, where NearestBin and
 * the goals skip it.
 */
#include "autoplay/Zones.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "autoplay/Hands.h"
#include "autoplay/Route.h"
#include "autoplay/Situation.h"
#include "autoplay/WalkWatch.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/economy/carry/ObjectGetter.h"

namespace autoplay {

namespace {

engine::Object* ZoneUnder(engine::Transform& node) {
  for (engine::Transform* child : node.children()) {
    engine::Object& object = child->object();
    // A switched-off child hides its whole subtree from the search.
    if (!object.activeInHierarchy()) continue;
    auto* box = object.GetComponent<engine::Collider>();
    bool stays = false;
    for (const auto& component : object.components())
      stays = stays || component->type().name == "OnTriggerStayActivator";
    if (box != nullptr && box->isTrigger && box->shape == engine::ColliderShape::Box && stays) return &object;
    if (engine::Object* deeper = ZoneUnder(*child)) return deeper;
  }
  return nullptr;
}

}  // namespace

engine::Object* StandZone(engine::Object& thing) {
  // The thing's own children come first, so a zone beside it counts when it has none itself.
  if (engine::Object* zone = ZoneUnder(thing.transform())) return zone;
  engine::Transform* parent = thing.transform().parent();
  return parent != nullptr ? ZoneUnder(*parent) : nullptr;
}

engine::Object* NearestBin(const Situation& now) {
  engine::Object* nearest = nullptr;
  float distance = std::numeric_limits<float>::max();
  for (game::TrashCan* bin : now.world.FindAll<game::TrashCan>()) {
    // The path tested here is the key StandInZone writes, so a bin given up on drops out until its
    // time is over.
    if (bin->Filter || bin->_isLocked || StandZone(bin->object()) == nullptr ||
        now.memory.Avoids(PathOf(bin->object()), now.gameSeconds))
      continue;
    float d = glm::distance(now.PlayerAt(), bin->transform().position());
    if (d < distance) {
      nearest = &bin->object();
      distance = d;
    }
  }
  return nearest;
}

bool InsideZone(const engine::Object& zone, engine::Vec3 point, float margin) {
  auto* box = zone.GetComponent<engine::Collider>();
  if (box == nullptr) return false;
  engine::Vec3 local = zone.transform().InverseTransformPoint(point) - box->center;
  engine::Vec3 scale = zone.transform().lossyScale();
  for (int axis : {0, 2}) {
    // The margin is in world units and the box in local ones: size 4 at scale 2 with margin 0.25
    // gives 2 - 0.125 = 1.875. A negative margin widens the box, and the floor of 1e-3 prevents
    // division by zero.
    float half = box->size[axis] / 2 - margin / std::max(std::abs(scale[axis]), 1e-3f);
    if (std::abs(local[axis]) > half) return false;
  }
  return true;
}

void StandInZone(const Situation& now, Hands& hands, const engine::Object& zone, double lastChange,
                 WalkWatch& walk, const std::string& avoid) {
  constexpr float kInside = 0.25f;
  constexpr double kPatienceSeconds = 2.5;
  constexpr double kBlockedSeconds = 2;
  constexpr double kAvoidSeconds = 20;
  if (InsideZone(zone, now.PlayerAt(), kInside)) {
    hands.Stick({0, 0});
    // Standing where nothing more comes or goes: done with it for now.
    if (now.gameSeconds - lastChange > kPatienceSeconds)
      now.memory.avoidUntil[avoid] = now.gameSeconds + kAvoidSeconds;
    return;
  }
  hands.Stick(StickOnRoute(now.world, now.PlayerAt(), zone.transform().position(), 0));
  // Blocked is asked just while walking, so time spent standing inside does not count as a blocked
  // walk.
  if (walk.Blocked(now, kBlockedSeconds)) now.memory.avoidUntil[avoid] = now.gameSeconds + kAvoidSeconds;
}

void ZoneTrip::Aim(const Situation& now, const std::string& path, bool onLeg, engine::Object* at,
                   int carried) {
  if (path != target || onLeg != leg) {
    target = path;
    leg = onLeg;
    count = carried;
    lastChange = now.gameSeconds;
    walk.Reset(now);
  }
  // Each item that comes or goes renews the patience: a change at second 10 lets the player stand
  // until 12.5.
  if (carried != count) {
    count = carried;
    lastChange = now.gameSeconds;
  }
  // Stand dereferences this pointer, so Aim must come first with a zone that exists.
  zone = at;
}

}  // namespace autoplay
