#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

class AnalyticsFeature;

/// The hint card's view, made once per run: the card that scales in and out, its background,
/// icon, text and progress slider, the completion badge, the place reward popups go, and the
/// reward popup's template. The whole card is a button that shows the hint's target.
class HintsController : public BaseController<BaseControllerConfig> {
 public:
  static constexpr const char* RewardHintPath = "UI/Hints/Test_Reward_With_Button_1";

  engine::Handle<engine::Transform> PopUpRoot;
  engine::Handle<engine::Object> Completed;
  engine::Handle<engine::ImageView> Image;
  /// The icon: a glyph label (a sprite name is drawn when the label's object has an image).
  engine::Handle<engine::Label> Icon;
  engine::Handle<engine::Label> Text;
  engine::Handle<engine::Slider> Slider;
  engine::Handle<engine::Label> SliderText;
  engine::Handle<engine::Transform> RewardParent;
  /// The reward popup template, loaded by `Initialize`.
  engine::Handle<engine::Object> RewardHint;
  engine::Handle<engine::Button> BaseButton;

  /// Hides the card, loads the reward template and makes the card a button.
  void Initialize();
  void PressOnHint();

  static void Describe(engine::Schema<HintsController>& controller);

 private:
  AnalyticsFeature* _analyticsFeature = nullptr;
  engine::Connection pressed_;
};

}  // namespace game
