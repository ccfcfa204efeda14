#pragma once

#include <memory>

#include "game/framework/core/Enums.h"

namespace engine {
class World;
}

namespace game {

class Currency;

/// Every currency asset by its type, so that reward popups find a currency's picture. Filled
/// once per run from the assets under "Currencies"; the first asset of a type wins.
class CurrencyRegistry {
 public:
  static void Initialize(engine::World& world);
  /// The asset of a type (filling the registry on first use), or nullptr.
  static std::shared_ptr<Currency> GetCurrencyByType(engine::World& world, Enums::CurrencyType type);
};

}  // namespace game
