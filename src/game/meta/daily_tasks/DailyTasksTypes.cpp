/*
 * Adds the rules, the feature, the views and the scene components to the type registry in one
 * call. TaskData is not added by itself; its description is used for the elements of
 * TaskConfigData's task list.
 */
#include "game/meta/daily_tasks/DailyTasksTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/meta/daily_tasks/DailyTaskFeature.h"
#include "game/meta/daily_tasks/DailyTaskHooks.h"
#include "game/meta/daily_tasks/DailyTaskStripController.h"
#include "game/meta/daily_tasks/DailyTaskTableController.h"
#include "game/meta/daily_tasks/DailyTasksButtonController.h"
#include "game/meta/daily_tasks/TaskConfigData.h"

namespace game {

void RegisterDailyTasksTypes(engine::TypeRegistry& types) {
  types.Add<TaskConfigData>().Add<DailyTasksUnlockConfig>().Add<DailyTaskFeature>();
  types.Add<DailyTasksButtonController>().Add<DailyTaskTableController>().Add<DailyTaskStripController>();
  types.Add<DailyTaskUnlocker>().Add<SpecificTaskProcessor>();
}

}  // namespace game
