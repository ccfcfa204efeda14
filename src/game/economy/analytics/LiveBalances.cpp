#include "game/economy/analytics/LiveBalances.h"

namespace game {

// The currency managers come with the currencies; until then no balance is known.
std::optional<std::uint64_t> LiveBalances::Soft(engine::World*) { return std::nullopt; }
std::optional<std::uint64_t> LiveBalances::Hard(engine::World*) { return std::nullopt; }
std::optional<std::uint64_t> LiveBalances::Token(engine::World*) { return std::nullopt; }
std::uint64_t LiveBalances::HardLastExpense(engine::World*) { return 0; }
std::uint64_t LiveBalances::TokenLastExpense(engine::World*) { return 0; }

}  // namespace game
