#pragma once

#include "engine/scene/Component.h"
#include "game/framework/core/BaseFeature.h"

namespace game {

class LevelFeature;

/// Lets a scene's wiring start the shelter's star level over.
class LevelRestartProvider : public engine::Component {
 public:
  void ResetLevel();

  static void Describe(engine::Schema<LevelRestartProvider>& provider);

 private:
  LevelFeature* _levelFeature = nullptr;
};

/// The place of the star's flight to the level bar among the features; it holds nothing.
class StarAnimationFeature : public BaseFeature<> {
 public:
  static void Describe(engine::Schema<StarAnimationFeature>& feature) { feature.Base<BaseFeature<>>(); }
};

}  // namespace game
