#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the daily tasks: their rules, the feature and the button, table and row views.
void RegisterDailyTasksTypes(engine::TypeRegistry& types);

}  // namespace game
