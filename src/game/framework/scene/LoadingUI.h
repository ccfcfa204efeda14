#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

class SceneFeature;

/// The overlay that covers a shelter change: it stays up until the next scene has loaded and
/// then removes its own object.
class LoadingUI : public engine::Component {
 public:
  SceneFeature* sceneFeature = nullptr;

  void OnStart() override;

  static void Describe(engine::Schema<LoadingUI>& loading);

 private:
  engine::Connection loaded_;
};

}  // namespace game
