#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the currency managers, their savers, the currency assets, the start money and the
/// gem switch.
void RegisterCurrenciesTypes(engine::TypeRegistry& types);

}  // namespace game
