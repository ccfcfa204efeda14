#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the currency bar's buttons and sound, the popping amounts and the money pictures.
void RegisterCurrencyBarTypes(engine::TypeRegistry& types);

}  // namespace game
