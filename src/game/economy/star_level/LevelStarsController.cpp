#include "game/economy/star_level/LevelStarsController.h"

#include <fmt/format.h>

#include "engine/async/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {

void LevelStarsController::ChangeText(DisplayTypes displayType, int goal) {
  engine::Slider* bar = slider.Get();
  if (bar == nullptr) return;
  float start = bar->value();
  bar->SetMaxValue(static_cast<float>(goal));
  float target = bar->value();
  bool shown = _levelFeature != nullptr &&
               (displayType == DisplayTypes::currentLevelXP || displayType == DisplayTypes::TotalXP);
  if (shown) {
    int points =
        displayType == DisplayTypes::currentLevelXP ? _levelFeature->CurrentXp : _levelFeature->TotalXp;
    if (engine::Label* text = xpText.Get()) text->SetText(fmt::format("{}/{}", points, goal));
    target = static_cast<float>(points);
  }
  if (engine::Label* text = levelText.Get(); text != nullptr && _levelFeature != nullptr)
    text->SetText(fmt::format("{}", _levelFeature->LevelInt()));
  engine::Handle<engine::Slider> held(bar);
  engine::Tween::Float(*bar, start, target, FillSeconds, [held](float value) {
    if (engine::Slider* live = held.Get()) live->SetValue(value);
  });
}

void LevelStarsController::Describe(engine::Schema<LevelStarsController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("slider", &LevelStarsController::slider)
      .Field("xpText", &LevelStarsController::xpText)
      .Field("levelText", &LevelStarsController::levelText)
      .Service(&LevelStarsController::_sceneFeature)
      .Service(&LevelStarsController::_levelFeature);
}

}  // namespace game
