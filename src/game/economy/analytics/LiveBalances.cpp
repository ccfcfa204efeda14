/*
 * Reads currency figures from the world's money, currency and token managers on each call and
 * stores nothing; the public methods only pick the manager type for the shared templates.
 */
#include "game/economy/analytics/LiveBalances.h"

#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"

namespace game {
namespace {

template <typename Manager>
Manager* Find(engine::World* world) {
  return world != nullptr ? Manager::BaseInstance(*world) : nullptr;
}

// Without a world or a manager the result is empty, so a caller can tell a missing balance from a
// real balance of 0.
template <typename Manager>
std::optional<std::uint64_t> BalanceOf(engine::World* world) {
  if (Manager* manager = Find<Manager>(world)) return manager->balance();
  return std::nullopt;
}

// Here a missing world or manager gives 0, which a caller cannot tell apart from a last expense of
// 0.
template <typename Manager>
std::uint64_t LastExpenseOf(engine::World* world) {
  Manager* manager = Find<Manager>(world);
  return manager != nullptr ? manager->LastExpense() : 0;
}

}  // namespace

std::optional<std::uint64_t> LiveBalances::Soft(engine::World* world) {
  return BalanceOf<MoneyManager>(world);
}
std::optional<std::uint64_t> LiveBalances::Hard(engine::World* world) {
  return BalanceOf<CurrencyManager>(world);
}
std::optional<std::uint64_t> LiveBalances::Token(engine::World* world) {
  return BalanceOf<TokenManager>(world);
}
std::uint64_t LiveBalances::HardLastExpense(engine::World* world) {
  return LastExpenseOf<CurrencyManager>(world);
}
std::uint64_t LiveBalances::TokenLastExpense(engine::World* world) {
  return LastExpenseOf<TokenManager>(world);
}

}  // namespace game
