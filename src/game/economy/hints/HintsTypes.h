#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the hint card, its managers, pad hints and reward popup nameable by content.
void RegisterHintsTypes(engine::TypeRegistry& types);

}  // namespace game
