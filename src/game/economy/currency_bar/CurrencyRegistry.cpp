/*
 * Builds a map from currency type to asset, keeps it in the world's statics and answers lookups
 * from it; a lookup fills the map itself, so no earlier Initialize call is needed.
 */
#include "game/economy/currency_bar/CurrencyRegistry.h"

#include <map>
#include <optional>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/currencies/Currency.h"

namespace game {
namespace {

// The optional tells a map not yet built from one that was built and is empty.
struct CurrencyRegistryStatics {
  std::optional<std::map<Enums::CurrencyType, std::shared_ptr<Currency>>> _currencyMap;
};

}  // namespace

void CurrencyRegistry::Initialize(engine::World& world) {
  auto& statics = world.Statics<CurrencyRegistryStatics>();
  if (statics._currencyMap) return;
  // Created before the assets service is checked, so the optional holds a map on every way out.
  // GetCurrencyByType depends on this when it dereferences it.
  auto& map = statics._currencyMap.emplace();
  auto* assets = world.services.Get<engine::Assets>();
  if (assets == nullptr) return;
  for (auto& currency : assets->LoadAll<Currency>("Currencies")) {
    if (map.contains(currency->Type)) {
      engine::Log::Warning("Duplicate currency type found: {}. Skipping.",
                           EnumNames(currency->Type)[static_cast<size_t>(currency->Type)]);
      continue;
    }
    map.emplace(currency->Type, currency);
  }
}

std::shared_ptr<Currency> CurrencyRegistry::GetCurrencyByType(engine::World& world,
                                                              Enums::CurrencyType type) {
  Initialize(world);
  const auto& map = *world.Statics<CurrencyRegistryStatics>()._currencyMap;
  auto found = map.find(type);
  return found != map.end() ? found->second : nullptr;
}

}  // namespace game
