/*
 * Draws the level bar from the star level's counters, or from a held level while the real one is
 * ahead of it. The feature works out the goal and calls ChangeText, which picks the points and
 * passes everything to Show for the texts and the slider's easing.
 */
#include "game/economy/star_level/LevelStarsController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"

#include "engine/async/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/scene/SceneFeature.h"

namespace game {

void LevelStarsController::ChangeText(DisplayTypes displayType, int goal) {
  // The hold applies only while the real level is higher; when the two are equal, the live points
  // are shown.
  if (heldLevel_ && _levelFeature != nullptr && *heldLevel_ < _levelFeature->LevelInt()) {
    ShowHeld(*heldLevel_);
    return;
  }
  bool shown = _levelFeature != nullptr &&
               (displayType == DisplayTypes::currentLevelXP || displayType == DisplayTypes::TotalXP);
  int points = 0;
  if (shown)
    points = displayType == DisplayTypes::currentLevelXP ? _levelFeature->CurrentXp : _levelFeature->TotalXp;
  Show(_levelFeature != nullptr ? _levelFeature->LevelInt() : 0,
       shown ? std::optional<int>(points) : std::nullopt, goal);
}

void LevelStarsController::HoldLevel(int level) {
  heldLevel_ = level;
  // The redraw goes through the feature because it knows the goal; it calls back into ChangeText
  // here.
  if (_levelFeature != nullptr) _levelFeature->ChangeText();
}

// Needs a non-null _levelFeature, which ChangeText has checked. With goals 5, 10 and 20 counted
// from 1, level 2 has index 1: the bar reads 0/10 for the level's own points, or 5/15 for totals.
void LevelStarsController::ShowHeld(int level) {
  if (!_levelFeature->model || _levelFeature->model->levels.empty()) return;
  const StarLevelModel& rules = *_levelFeature->model;
  // The level's index among the goals, and the points gathered when it was reached.
  const int index = level - (rules.startFrom1 ? 1 : 0);
  const int last = static_cast<int>(rules.levels.size()) - 1;
  int64_t before = 0;
  for (int i = 0; i < std::min(index, last + 1); ++i) before += rules.levels[static_cast<size_t>(i)];
  const int own = rules.levels[static_cast<size_t>(std::clamp(index, 0, last))];
  if (rules.displayType == DisplayTypes::currentLevelXP) {
    Show(level, 0, own);
  } else {
    Show(level, engine::SaturatingCast<int>(before), engine::SaturatingCast<int>(before + own));
  }
}

void LevelStarsController::ReleaseLevel() {
  heldLevel_.reset();
  if (_levelFeature != nullptr) _levelFeature->ChangeText();
}

void LevelStarsController::Show(int level, std::optional<int> points, int goal) {
  engine::Slider* bar = slider.Get();
  if (bar == nullptr) return;
  // Read before the maximum changes, so the easing starts from the value last shown even if the
  // new maximum alters it.
  float start = bar->value();
  bar->SetMaxValue(static_cast<float>(goal));
  float target = bar->value();
  if (points) {
    if (engine::Label* text = xpText.Get()) text->SetText(fmt::format("{}/{}", *points, goal));
    target = static_cast<float>(*points);
  }
  if (engine::Label* text = levelText.Get(); text != nullptr && _levelFeature != nullptr)
    text->SetText(fmt::format("{}", level));
  // The tween holds a handle and not the pointer, so a step after the slider's destruction does
  // nothing.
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
