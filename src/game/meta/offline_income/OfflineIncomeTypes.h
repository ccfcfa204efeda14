#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers offline income: its model, the feature and its popup.
void RegisterOfflineIncomeTypes(engine::TypeRegistry& types);

}  // namespace game
