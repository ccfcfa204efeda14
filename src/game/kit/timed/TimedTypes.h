#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the timed activators, their savers and the countdown displays nameable by content.
void RegisterTimedTypes(engine::TypeRegistry& types);

}  // namespace game
