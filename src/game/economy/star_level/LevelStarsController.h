#pragma once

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
class LevelStarsController : public BaseController<BaseControllerConfig> {
 public:
  static constexpr float FillSeconds = 0.2f;

  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Label> xpText;
  engine::Handle<engine::Label> levelText;

  /// Shows the star level's points of the kind `displayType` names against `goal`.
  void ChangeText(DisplayTypes displayType, int goal);

  static void Describe(engine::Schema<LevelStarsController>& controller);

 private:
  SceneFeature* _sceneFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
};

}  // namespace game
