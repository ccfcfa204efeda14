#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "game/kit/sliders/CountSlider.h"

namespace game {

class Carry;

/// The little bar over a carrier that shows "count/capacity" while the load changes and hides
/// itself a while after the last change.
class CarryIndicator : public CountSlider {
 public:
  engine::Handle<Carry> _carry;
  bool isShoved = false;
  engine::EventList<> Show;
  engine::EventList<> Hide;
  float ShowTime = 2;

  CarryIndicator() { SliderEase = engine::Ease::Linear; }

  void Connect() override;
  void Disconnect() override;
  void ChangeValue() override;
  void ConfigurateSlider() override;
  bool ReferencesIsGood() const override;
  /// Updates the bar and text without showing them, and hides at once.
  void HiddenChangeValue();
  void ShowIndicator();
  void HideIndicator();

  void OnCreated() override;

  static void Describe(engine::Schema<CarryIndicator>& indicator);

 private:
  void Refresh();
  engine::Task HideAfterDelay(float delay);

  /// The pending hide that the next change cancels.
  engine::Task cancellationTokenSource;
  engine::Connection got_;
  engine::Connection removed_;
  engine::Connection upgraded_;
  engine::Connection changed_;
};

}  // namespace game
