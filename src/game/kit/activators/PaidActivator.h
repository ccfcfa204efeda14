#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/References.h"
#include "engine/ui/Label.h"
#include "game/kit/activators/ActivatorBase.h"

namespace game {

/// What a paid activator needs of the soft-money balance: an all-or-nothing purchase. The
/// economy's money manager serves it through the composition root.
class ISoftMoneyPurse {
 public:
  virtual ~ISoftMoneyPurse() = default;
  virtual bool Buy(uint64_t price) = 0;
};

enum class IncreaseType { None = 0, Add = 1, Multyply = 2 };
constexpr auto EnumNames(IncreaseType) { return std::array<std::string_view, 3>{"None", "Add", "Multyply"}; }

/// An activator that charges soft money each time it fires and grows its price afterwards;
/// without enough money nothing happens. The price grows within 0..2^64-1.
class PaidActivator : public NoRepActivator<> {
 public:
  IncreaseType increaseType = IncreaseType::None;
  float increaseValue = 0;
  engine::Handle<engine::Label> costLabel;
  engine::Handle<engine::Label> costText;

  uint64_t cost() const { return cost_; }
  void SetCost(uint64_t value) { cost_ = value; }
  void Activate() override;
  void ChangeText();
  void OnStart() override { ChangeText(); }

  static void Describe(engine::Schema<PaidActivator>& activator);

 private:
  void SetCostFromInt(int value) { cost_ = value < 0 ? 0 : static_cast<uint64_t>(value); }

  uint64_t cost_ = 0;
  ISoftMoneyPurse* _money = nullptr;
};

}  // namespace game
