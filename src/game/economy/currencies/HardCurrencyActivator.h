#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

/// A switch on the gem balance for interface pieces that offer something for gems: it tells
/// whether the gems fall short of a price, so a button can be greyed out or a price coloured.
class HardCurrencyActivator : public engine::Component {
 public:
  int hardCurrencyPrice = 0;
  /// Raised with true when the gems fall short of the price.
  engine::EventList<bool> OnActivate;
  engine::EventList<> OnTrueActivate;
  engine::EventList<> OnFalseActivate;

  /// Compares the price with the whole 64-bit gem balance; a negative price never falls short.
  void UpdateState();
  /// Takes a new price and updates the state against it.
  void SetHardPrice(int price);

  static void Describe(engine::Schema<HardCurrencyActivator>& activator);
};

}  // namespace game
