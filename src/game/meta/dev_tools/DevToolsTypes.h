#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the developer tools and the debugging components.
void RegisterDevToolsTypes(engine::TypeRegistry& types);

}  // namespace game
