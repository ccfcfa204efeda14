#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class Assets;
}

namespace game {

class IOverlayUi;
class IPlayerLocator;
class SceneFeature;

/// An exit of a shelter: when the player walks into its trigger it puts the loading overlay
/// up, waits a moment and moves to the next (or previous) shelter of the scene map. Only one
/// move is pending at a time, later contacts are ignored meanwhile; when the move is refused
/// (there is no shelter that way) the overlay comes down again and the exit can be used anew.
class SceneChangeTrigger : public engine::Component {
 public:
  static constexpr const char* kOverlayPath = "UI/Loading/LoadingUI";

  bool nextScene = true;
  float delayBeforeSceneChange = 0.5f;
  SceneFeature* sceneFeature = nullptr;
  IOverlayUi* overlayUi = nullptr;
  IPlayerLocator* playerLocator = nullptr;
  engine::Assets* assets = nullptr;

  void OnTriggerEnter(engine::Transform& other) override;
  bool IsChangePending() const { return pending_; }

  static void Describe(engine::Schema<SceneChangeTrigger>& trigger);

 private:
  bool IsPlayer(engine::Transform& other);
  void PlaceOverlay();
  engine::Task ChangeScene();

  engine::Handle<engine::Object> overlay_;
  engine::Task change_;
  bool pending_ = false;
};

}  // namespace game
