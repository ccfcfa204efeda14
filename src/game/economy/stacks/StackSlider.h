#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Label.h"
#include "game/kit/sliders/SmoothSliderBase.h"

namespace game {

class StackManager;

/// Shows how full the stack on its object is, on a slider and as "count/capacity".
class StackSlider : public SmoothSliderBase {
 public:
  engine::Handle<StackManager> _stackManager;
  engine::Handle<engine::Label> Text;
  std::string TextSeparator = "/";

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
