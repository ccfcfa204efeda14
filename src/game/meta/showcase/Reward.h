#pragma once

#include <memory>

#include "engine/reflect/Schema.h"
#include "game/economy/currencies/Currency.h"

namespace engine {
class World;
}

namespace game {

/// One currency reward: an amount of soft money, gems or tokens, with the factor a doubled
/// claim pays. The offers build their rewards with it, and the showcase pays them.
struct Reward {
  std::shared_ptr<Currency> currency;
  int Amount = 0;
  int Multiplier = 1;

  Reward() = default;
  /// A reward made in code doubles when multiplied.
  Reward(std::shared_ptr<Currency> made, int amount)
      : currency(std::move(made)), Amount(amount), Multiplier(2) {}

  /// Pays Amount, times Multiplier when multiplied, into the run's manager of the currency; the
  /// product saturates at the int range rather than turning negative.
  void Apply(engine::World& world, bool multiplied) const;

  static void Describe(engine::Schema<Reward>& reward) {
    reward.Field("Currency", &Reward::currency)
        .Field("Amount", &Reward::Amount)
        .Field("Multiplier", &Reward::Multiplier);
  }
};

}  // namespace game
