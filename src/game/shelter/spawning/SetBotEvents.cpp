/*
 * Subscribes to a spawner's AfterSpawn and gives each new bot the zone manager's shared route,
 * then decides whether the bot may stay. OptimizedBotSpawner reads the same list through GetZones,
 * so the check before a spawn and the route after it agree.
 */
#include "game/shelter/spawning/SetBotEvents.h"

#include "engine/scene/World.h"
#include "game/kit/actions/Spawner.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"
#include "game/shelter/zones/EventManager.h"

namespace game {

void SetBotEvents::OnCreated() {
  // A spawner set in the scene wins; the one on this object is just the fallback.
  if (!spawner) spawner = engine::Handle<Spawner>(object().GetComponent<Spawner>());
  if (Spawner* source = spawner.Get()) {
    _spawned = source->AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this),
                                           [this](engine::Object* bot) { SetEventsToBot(bot); });
  }
}

void SetBotEvents::OnDestroyed() {
  if (Spawner* source = spawner.Get()) source->AfterSpawn.Remove(_spawned);
}

const SharedList<engine::Handle<Event>>& SetBotEvents::GetZones() const {
  EventManager* manager = eventManager.Get();
  // The result is a reference, so the fallback has to be a member that outlives the call.
  return manager != nullptr ? manager->EventsList : _noZones;
}

void SetBotEvents::SetEventsToBot(engine::Object* bot) {
  if (bot == nullptr) return;
  auto* actor = bot->GetComponent<EventActor>();
  EventManager* manager = eventManager.Get();
  if (actor == nullptr || manager == nullptr) return;
  actor->SetZones(manager->EventsList);
  const auto& zones = manager->EventsList;
  // An empty route or a lost first zone counts as no space.
  Event* first = zones.empty() ? nullptr : zones[0].Get();
  // Removed before its first step: it never walks nor reserves anything.
  if (first == nullptr || !first->HaveSpaceInQueue()) world().Destroy(*bot);
}

void SetBotEvents::Describe(engine::Schema<SetBotEvents>& setter) {
  setter.Base<engine::Component>()
      .Field("spawner", &SetBotEvents::spawner)
      .Field("eventManager", &SetBotEvents::eventManager)
      .Operation("SetEventsToBot", &SetBotEvents::SetEventsToBot);
}

}  // namespace game
