#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes money stacks, banknotes, their saver and the droppers known to content by name.
void RegisterMoneyStackTypes(engine::TypeRegistry& types);

}  // namespace game
