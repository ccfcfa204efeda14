/*
 * Keeps a bot walking in a cycle: GoToNextPoint picks a point, sends the BotNavigation on the same
 * object there and listens for its stop, which schedules the next GoToNextPoint after the pause.
 * isWandering decides whether the cycle goes on; a missing walker, an empty list or a vanished
 * point turns it off.
 */
#include "game/shelter/bots/BotWanderScript.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/shelter/bots/BotNavigation.h"

namespace game {

void BotWanderScript::StartWander(std::vector<engine::Handle<engine::Transform>> newPoints, WanderType type) {
  if (isWandering) return;
  points = std::move(newPoints);
  wanderType = type;
  navigator = object().GetComponent<BotNavigation>();
  isWandering = true;
  GoToNextPoint();
}

void BotWanderScript::GoToNextPoint() {
  // A pause that was pending when the wanderer was stopped ends here.
  if (!isWandering) return;
  BotNavigation* walker = navigator.Get();
  if (walker == nullptr) {
    isWandering = false;
    return;
  }
  if (points.empty()) {
    engine::Log::Warning("[BotWanderScript] \"{}\" has no points to wander over and stays where it is",
                         object().name);
    isWandering = false;
    return;
  }
  int next = NextIndex();
  engine::Transform* point = points[static_cast<size_t>(next)].Get();
  if (point == nullptr) {
    engine::Log::Warning("[BotWanderScript] point {} of \"{}\" is gone; it stays where it is", next,
                         object().name);
    isWandering = false;
    return;
  }
  index = next;
  walker->onStop.AddListener(engine::Handle<engine::Thing>(this),
                             [this] { world().Invoke(*this, PauseSeconds, [this] { GoToNextPoint(); }); });
  walker->SetDestination(point);
  walker->Go();
}

int BotWanderScript::NextIndex() {
  int count = static_cast<int>(points.size());
  // With three points, index 2 gives 3 % 3 = 0. The added count keeps a negative index in range:
  // -5 gives -4 % 3 = -1, then 2. A single point comes here too, since redrawing until the number
  // differs from index 0 would never end.
  if (wanderType == WanderType::inOrder || count == 1) return ((index + 1) % count + count) % count;
  int drawn = index;
  while (drawn == index) drawn = world().random.Range(0, count);
  return drawn;
}

void BotWanderScript::StopWander() {
  if (!isWandering) return;
  if (BotNavigation* walker = navigator.Get()) {
    // Listeners go before Stop, so nothing Stop raises can schedule another pause. This clears
    // every listener on onStop, whoever added it.
    walker->onStop.RemoveAllListeners();
    walker->Stop();
  }
  isWandering = false;
}

void BotWanderScript::Describe(engine::Schema<BotWanderScript>& wander) {
  wander.Base<engine::Component>()
      .Field("points", &BotWanderScript::points)
      .Field("index", &BotWanderScript::index)
      .Field("wanderType", &BotWanderScript::wanderType)
      .Operation("StartWander", &BotWanderScript::StartAuthoredWander)
      .Operation("StopWander", &BotWanderScript::StopWander);
}

}  // namespace game
