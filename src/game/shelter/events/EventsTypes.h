#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the timed events: their bar and checkpoints, the emergency room with its beds,
/// patients and line, the pandemic and the stage.
void RegisterEventsTypes(engine::TypeRegistry& types);

}  // namespace game
