#pragma once

#include "engine/core/Signal.h"
#include "game/economy/currency_bar/TextValueAddFX.h"
#include "game/framework/core/Enums.h"

namespace game {

/// The popping amount beside a balance in the currency bar: follows every add of its currency
/// and, while the text is still up, shows the running total of the adds. The end of a money
/// popup also closes the pooled analytics report of collected banknotes.
class AddMoneyUIFX : public TextValueAddFX {
 public:
  /// The total shown by the running effect.
  int PrevieusValue = 0;
  Enums::CurrencyType CurrencyType = Enums::CurrencyType::soft;

  using TextValueAddFX::Activate;
  void Activate(int value) override;

  void OnCreated() override;
  /// Starts following its currency's adds; a listener already there is kept, never doubled.
  void OnEnabled() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<AddMoneyUIFX>& fx);

 private:
  engine::Signal<int>* AddSignal();

  engine::Connection added_;
  engine::Signal<int>* listened_ = nullptr;
};

}  // namespace game
