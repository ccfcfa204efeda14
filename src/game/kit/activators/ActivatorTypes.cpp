/*
 * Adds the kit's activators, and the helper types that go with them, to the type registry in one
 * call. The tag types come first, through their own registration function, and the rest follow in
 * chained Add calls grouped roughly by kind. A new activator needs both its header included above
 * and its own Add in the function below.
 */
#include "game/kit/activators/ActivatorTypes.h"

#include "engine/reflect/Schema.h"
#include "game/kit/activators/AdvancedConditionAction.h"
#include "game/kit/activators/AsyncProgressActivator.h"
#include "game/kit/activators/CollisionActivator.h"
#include "game/kit/activators/ConditionActivators.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/activators/DistanceActivator.h"
#include "game/kit/activators/GameManager.h"
#include "game/kit/activators/Interact.h"
#include "game/kit/activators/KitLog.h"
#include "game/kit/activators/LifecycleActivators.h"
#include "game/kit/activators/OnEnter_ExitActivator.h"
#include "game/kit/activators/OnObjectDestroy.h"
#include "game/kit/activators/PaidActivator.h"
#include "game/kit/activators/PressActivators.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/activators/Save_LoadPrgressActivator.h"
#include "game/kit/activators/SavedActivators.h"
#include "game/kit/activators/StayActivators.h"
#include "game/kit/activators/TagBasedActionActivator.h"
#include "game/kit/tags/TagTypes.h"

namespace game {

void RegisterActivatorTypes(engine::TypeRegistry& types) {
  RegisterTagTypes(types);
  // Add is given only the type, with no name string. VexAction is entered itself, although it is
  // also the base that concrete actions derive from.
  types.Add<Interact>().Add<VexAction>().Add<Logger>().Add<GameManager>();
  types.Add<RepetebleActivator>().Add<RepetebleOutInteractActivator>();
  types.Add<ProgressActivator>().Add<ClearActivator>().Add<AsyncProgressActivator>();
  types.Add<ProgressActivatorConfig>().Add<DirectedProgressActivator>().Add<PaidActivator>();
  types.Add<Save_LoadPrgressActivator>();
  types.Add<OnEnter_ExitActivator>().Add<OnTriggerStayActivator>().Add<OnCollisionStayActivator>();
  types.Add<OnExitActivtor>().Add<CollisionActivator>().Add<OnObjectDestroy>().Add<TagBasedActionActivator>();
  types.Add<DistanceActivator>().Add<OldDistanceActivator>().Add<TimeDelayActivator>();
  // The Old variants are separate types with their own entries; adding one does not cover the
  // other.
  types.Add<KeyPressActivator>().Add<OldKeyPress>().Add<ScreenTouchActivator>().Add<OldScreenTouch>();
  types.Add<OnAwake>().Add<OnCreateActivator>().Add<DisposableActivator>().Add<ClickHandler>();
  types.Add<FailControll>().Add<OneTimeActivator>().Add<My_SceneManager>().Add<PrefsConditionActivator>();
  types.Add<SwitchActivator>().Add<ActiveConditionActivator>().Add<CalculatorActivator>().Add<ChekChange>();
  // ActivatorBase and the NoRepActivator forms are not added here, only types built for a
  // particular trigger or condition.
  types.Add<EventActiveStateActivator>().Add<AdvancedConditionAction>();
}

}  // namespace game
