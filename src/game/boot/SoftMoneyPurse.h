#pragma once

#include "engine/scene/World.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/kit/activators/PaidActivator.h"

namespace game {

/// Serves the kit's paid activators from the run's money manager, which is made after the
/// scene's components are injected; without a manager nothing can be bought.
class SoftMoneyPurse : public ISoftMoneyPurse {
 public:
  explicit SoftMoneyPurse(engine::World& world) : world_(world) {}
  bool Buy(uint64_t price) override {
    MoneyManager* money = MoneyManager::BaseInstance(world_);
    return money != nullptr && money->Buy(price);
  }

 private:
  engine::World& world_;
};

}  // namespace game
