#pragma once

#include <optional>

#include "engine/async/TweenHandle.h"
#include "game/economy/star_level/StarLevelModel.h"
#include "game/framework/core/BaseController.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class LevelFeature;
class SceneFeature;

/// The level bar on the screen: a slider that eases towards the star points, the points
/// against the goal ("7/10") and the level as the player counts it. Any part may be missing.
/// While a level-up window is on screen the bar reads as that window does: the window's level,
/// just reached, even when more stars have already carried the level further.
class LevelStarsController : public BaseController<BaseControllerConfig> {
 public:
  static constexpr float FillSeconds = 0.2f;

  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Label> xpText;
  engine::Handle<engine::Label> levelText;

  /// Shows the star level's points of the kind `displayType` names against `goal`.
  void ChangeText(DisplayTypes displayType, int goal);
  /// Until `ReleaseLevel`, shows `level` (as the player counts it) as just reached while the
  /// star level is already past it.
  void HoldLevel(int level);
  /// Shows the star level as it is again.
  void ReleaseLevel();
  std::optional<int> heldLevel() const { return heldLevel_; }

  static void Describe(engine::Schema<LevelStarsController>& controller);

 private:
  /// Draws the level and `points` of `goal`, easing the slider there; without points the
  /// slider keeps its value.
  void Show(int level, std::optional<int> points, int goal);
  /// Draws `level` as just reached: none of its own points yet.
  void ShowHeld(int level);

  SceneFeature* _sceneFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  std::optional<int> heldLevel_;
};

}  // namespace game
