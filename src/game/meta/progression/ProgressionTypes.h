#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers player progression: its models, the feature and its button, popup and pad views.
void RegisterProgressionTypes(engine::TypeRegistry& types);

}  // namespace game
