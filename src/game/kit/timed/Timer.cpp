/*
 * Runs each authored point once, on the first frame whose game time has reached its `Sec`; points
 * due together run in list order.
 */
#include "game/kit/timed/Timer.h"

#include "engine/scene/World.h"
#include "game/kit/activators/KitLog.h"

namespace game {

void Timer::Frame(float) {
  const double now = world().time.time;
  // Index walk: an action may add points.
  for (size_t i = 0; i < TimePoints.size(); ++i) {
    if (TimePoints[i].used || TimePoints[i].Sec > now) continue;
    Print::Log("VexTimer: " + TimePoints[i].Message);
    TimePoints[i].used = true;
    // The copy stays valid if the action grows the list and its elements move.
    engine::EventList<> action = TimePoints[i].Action;
    action.Invoke();
  }
}

}  // namespace game
