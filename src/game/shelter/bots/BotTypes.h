#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the bots' walking layer and the effects that sit on bots.
void RegisterBotTypes(engine::TypeRegistry& types);

}  // namespace game
