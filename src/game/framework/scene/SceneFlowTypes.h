#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the scene-flow types that content names: the scene map, the boot loaders, the
/// exits and the loading overlay, and the interface parts the boot scene is built from.
void RegisterSceneFlowTypes(engine::TypeRegistry& types);

}  // namespace game
