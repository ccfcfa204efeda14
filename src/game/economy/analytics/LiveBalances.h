#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class World;
}

namespace game {

/// The balances analytics reads from the run's currency managers: soft money, gems, tokens and
/// the last gem and token expense. None while that currency's manager does not exist.
struct LiveBalances {
  static std::optional<std::uint64_t> Soft(engine::World* world);
  static std::optional<std::uint64_t> Hard(engine::World* world);
  static std::optional<std::uint64_t> Token(engine::World* world);
  static std::uint64_t HardLastExpense(engine::World* world);
  static std::uint64_t TokenLastExpense(engine::World* world);
};

}  // namespace game
