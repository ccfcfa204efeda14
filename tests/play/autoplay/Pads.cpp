#include "autoplay/Pads.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/scene/World.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/activators/StayActivators.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/zones/EventActivator.h"

namespace autoplay {

namespace {

constexpr float kOnPad = 0.7f;

void Visit(engine::Transform& node, const std::function<void(engine::Object&)>& visit) {
  engine::Object& object = node.object();
  if (!object.activeInHierarchy()) return;
  visit(object);
  for (engine::Transform* child : node.children()) Visit(*child, visit);
}

void VisitWorld(engine::World& world, const std::function<void(engine::Object&)>& visit) {
  for (engine::Scene* scene : {&world.persistentScene(), &world.activeScene()}) {
    for (engine::Transform* root : scene->roots()) Visit(*root, visit);
  }
}

/// Where a walk of the world (the kept scene, then the active one, depth first) meets the object:
/// its scene, then its place among its siblings at each level from the root down.
std::vector<int> WalkOrder(engine::World& world, const engine::Object& object) {
  std::vector<int> order;
  for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent())
    order.push_back(at->GetSiblingIndex());
  order.push_back(&object.scene() == &world.persistentScene() ? 0 : 1);
  std::reverse(order.begin(), order.end());
  return order;
}

/// Whether standing on the pad fills it for the player: a pad that only a worker fills, as the
/// cook's serving spot, would hold a player who waits on it while the cook keeps filling it.
bool PlayerFills(engine::Object& pad, engine::Transform* player) {
  auto* stay = pad.GetComponent<game::OnTriggerStayActivator>();
  if (stay == nullptr || player == nullptr) return true;
  const std::vector<game::Tag_Action>& actions = stay->CheckTagsList();
  return std::any_of(actions.begin(), actions.end(),
                     [&](const game::Tag_Action& action) { return action.Matches(player); });
}

float FloorDistance(engine::Vec3 a, engine::Vec3 b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

std::vector<Pad> FindPads(engine::World& world) {
  // The world's indexes of the two kinds of pad give the objects without a walk of the whole
  // tree; put together in the order of such a walk, they are looked at as a walk would.
  std::vector<std::pair<std::vector<int>, engine::Object*>> objects;
  for (auto* pad : world.FindAll<game::ProgressActivator>())
    objects.emplace_back(WalkOrder(world, pad->object()), &pad->object());
  for (auto* pad : world.FindAll<game::DirectedProgressActivator>())
    objects.emplace_back(WalkOrder(world, pad->object()), &pad->object());
  std::sort(objects.begin(), objects.end());
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  std::vector<Pad> pads;
  engine::Transform* player = game::Player::GetTransform(world);
  for (const auto& [order, found] : objects) {
    engine::Object& object = *found;
    if (auto* pad = object.GetComponent<game::ProgressActivator>(); pad != nullptr && pad->enabled()) {
      if (!PlayerFills(object, player)) continue;
      pads.push_back({PathOf(object), object.transform().position(), pad->capacity(), pad->MaxCapacity, false,
                      dynamic_cast<game::BuyController*>(pad) != nullptr});
      continue;
    }
    // Clearing pads, and reception pads while a hobo waits at the head of the queue for a free
    // station (standing on one at other times fills nothing).
    auto* directed = object.GetComponent<game::DirectedProgressActivator>();
    if (directed == nullptr || !directed->enabled()) continue;
    auto* reception = dynamic_cast<game::EventActivator*>(directed);
    if (reception != nullptr && !reception->ActivatorIsWorking()) continue;
    pads.push_back(
        {PathOf(object), object.transform().position(), directed->capacity(), directed->MaxCapacity, true});
  }
  return pads;
}

std::vector<Pad> PadsOf(const Situation& now) {
  return now.pads != nullptr ? *now.pads : FindPads(now.world);
}

std::vector<engine::Object*> FindByComponent(engine::World& world,
                                             const std::vector<std::string>& typeNames) {
  std::vector<engine::Object*> found;
  VisitWorld(world, [&](engine::Object& object) {
    for (const auto& component : object.components()) {
      if (std::find(typeNames.begin(), typeNames.end(), component->type().name) == typeNames.end()) continue;
      found.push_back(&object);
      return;
    }
  });
  return found;
}

bool StandsOn(const Situation& now, const Pad& pad) {
  return FloorDistance(now.PlayerAt(), pad.position) < kOnPad;
}

const Pad* AffordablePad(const Situation& now, const std::vector<Pad>& pads, int64_t money) {
  std::vector<Pad> affordable;
  for (const Pad& pad : pads) {
    if (pad.buys && static_cast<int64_t>(pad.maximum) - static_cast<int64_t>(pad.count) <= money)
      affordable.push_back(pad);
  }
  const Pad* nearest = Nearest(now, affordable);
  if (nearest == nullptr) return nullptr;
  for (const Pad& pad : pads) {
    if (pad.path == nearest->path) return &pad;
  }
  return nullptr;
}

const Pad* Nearest(const Situation& now, const std::vector<Pad>& pads) {
  const Pad* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const Pad& pad : pads) {
    if (now.memory.Avoids(pad.path, now.gameSeconds)) continue;
    float distance = FloorDistance(now.PlayerAt(), pad.position);
    // Equal distances go to the first path, so the choice does not depend on the visit order.
    if (distance < best || (distance == best && nearest != nullptr && pad.path < nearest->path)) {
      best = distance;
      nearest = &pad;
    }
  }
  return nearest;
}

}  // namespace autoplay
