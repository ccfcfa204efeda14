#pragma once

#include "engine/core/Signal.h"
#include "game/kit/sliders/CountSlider.h"

namespace game {

class StackManager;

/// Shows how full the stack on its object is, on a slider and as "count/capacity".
class StackSlider : public CountSlider {
 public:
  engine::Handle<StackManager> _stackManager;

  void Connect() override;
  void Disconnect() override;
  void ChangeValue() override;
  void ConfigurateSlider() override;
  bool ReferencesIsGood() const override;

  void OnCreated() override;

  static void Describe(engine::Schema<StackSlider>& slider);

 private:
  engine::Connection added_;
  engine::Connection removed_;
  engine::Connection expanded_;
};

}  // namespace game
