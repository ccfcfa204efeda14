#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace game {

class CurrenciesFeature;

/// What the three currency managers share: an exact unsigned 64-bit balance that saturates at
/// 2^64 - 1 instead of wrapping, the events raised after a spend and after an add, and the
/// labels that show the balance (the currency bar's, taken from `CurrenciesFeature` on first
/// use, and an optional second one). Each manager adds its own rules for adding and spending.
class CurrencyManagerBase : public engine::Component {
 public:
  /// Raised after every successful spend; the currencies save here.
  engine::Signal<> AfterBuy;
  /// Raised after every add; the currencies save here.
  engine::Signal<> AfterAdd;

  uint64_t balance() const { return balance_; }
  /// The last price spent, as it was passed in.
  uint64_t LastExpense() const { return lastExpense_; }

  /// True when the balance covers `cost` taken as an unsigned 32-bit number, so a negative cost
  /// counts as a price above 2,147,483,647.
  bool CanBuy(int cost) const { return balance_ >= static_cast<uint32_t>(cost); }
  bool CanBuy(uint32_t cost) const { return balance_ >= cost; }
  bool CanBuy(uint64_t cost) const { return balance_ >= cost; }

  /// Writes the balance, in its compact money form between the texts before and after it, into
  /// the bar's label and the second label; labels that are not there are skipped.
  void ResetText();
  /// Sets the balance from storage, so that loading never counts as income.
  virtual void SetCount(uint64_t count) = 0;
  /// Empties the balance; nothing is saved and analytics keeps its last balance.
  void Clear() {
    balance_ = 0;
    ResetText();
  }

  static void Describe(engine::Schema<CurrencyManagerBase>& manager);

 protected:
  /// Takes the price when the balance covers it; false, with nothing changed, otherwise.
  bool Take(uint64_t price);
  /// Adds |value| to the balance; the value kept by the caller for its events.
  void AddMagnitude(int64_t value);

  /// Becomes the run's instance held in `slot` and keeps its object across scene loads; a later
  /// instance logs that it is a duplicate, destroys its own object and returns false.
  template <typename T>
  bool ClaimBaseInstance(engine::Handle<T>& slot, std::string_view className) {
    if (T* surviving = slot.Get(); surviving != nullptr && surviving != this) {
      DestroyDuplicate(className);
      return false;
    }
    slot = engine::Handle<T>(static_cast<T*>(this));
    KeepForRun();
    return true;
  }

  /// The currency bar's label of this currency, or nullptr.
  virtual engine::Label* BarLabel(CurrenciesFeature& currencies) = 0;

  uint64_t balance_ = 0;
  uint64_t lastExpense_ = 0;
  std::string before_;
  std::string after_;
  engine::Handle<engine::Label> textBox_;
  engine::Handle<engine::Label> barLabel_;
  CurrenciesFeature* _currenciesFeature = nullptr;

 private:
  void DestroyDuplicate(std::string_view className);
  void KeepForRun();
};

}  // namespace game
