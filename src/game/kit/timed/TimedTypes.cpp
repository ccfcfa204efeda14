/*
 * Registers the configuration, activators, savers and displays of the timed kit in one place; a
 * new type that content has to name is added here.
 */
#include "game/kit/timed/TimedTypes.h"

#include "engine/reflect/Schema.h"
#include "game/kit/timed/CancelableTimeActivator.h"
#include "game/kit/timed/TimedActivator.h"
#include "game/kit/timed/Timer.h"
#include "game/kit/timed/TimerConfig.h"
#include "game/kit/timed/TimerSavers.h"
#include "game/kit/timed/UI_CornerTimer.h"
#include "game/kit/timed/UI_ReverseTimer.h"
#include "game/kit/timed/UI_Timer.h"

namespace game {

// `ITimedOffer` is left out because it is abstract, and `TimePoint` because it is described as
// part of `Timer`.
void RegisterTimedTypes(engine::TypeRegistry& types) {
  types.Add<TimerConfig>().Add<TimedActivator>().Add<CancelableTimeActivator>();
  types.Add<TimerSaver>().Add<CancelableTimerSaver>();
  types.Add<UI_CornerTimer>().Add<UI_Timer>().Add<UI_ReverseTimer>().Add<ReversedTimer>().Add<Timer>();
}

}  // namespace game
