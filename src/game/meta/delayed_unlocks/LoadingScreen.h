#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class Collider;
class Object;
class RectTransform;
}  // namespace engine

namespace game {

class OnTriggerStayActivator;
class RuntimeUIFeature;
class SituationalShowFeature;
class TopDownCharacterMovementController;
class TutorialManager;

/// Puts the loading overlay up after every scene load.
class LoadingScreenFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view Path = "UI/LoadingScreen/LoadingScreen";

  RuntimeUIFeature* _runtimeUIFeature = nullptr;

  void Initialize();

  static void Describe(engine::Schema<LoadingScreenFeature>& feature) {
    feature.Base<BaseFeature<>>().Service(&LoadingScreenFeature::_runtimeUIFeature);
  }
};

/// The overlay's own animation: it holds the cover, then fades it out on real time and says
/// when it has ended.
class LoadingScreenTween : public engine::Component {
 public:
  float holdSeconds = 0.5f;
  float fadeSeconds = 0.5f;
  engine::EventList<> onComplete;

  void OnStart() override;

  static void Describe(engine::Schema<LoadingScreenTween>& tween);

 private:
  engine::Task Play();
  engine::Task playing_;
};

/// The loading overlay: it holds the player still while the shelter settles, and at the end of
/// its animation starts the tutorial, frees the player, lets the situational offers appear and
/// removes itself. What the scene lacks is skipped; the offers step and the removal always run.
class LoadingScreenController : public BaseController<BaseControllerConfig> {
 public:
  SituationalShowFeature* _situationalShowFeature = nullptr;
  engine::Handle<TopDownCharacterMovementController> _movementController;
  engine::Handle<TutorialManager> _tutorialManager;
  engine::Handle<engine::Object> _player;
  engine::Handle<engine::Collider> _playerCollider;
  engine::Handle<OnTriggerStayActivator> _playersActivators;
  engine::Handle<LoadingScreenTween> tween;

  void OnStart() override;
  engine::Routine WaitForTutorialManager();
  void DelayedSetup();
  void OnLoadingScreenFinished();

  static void Describe(engine::Schema<LoadingScreenController>& controller);

 private:
  engine::Routine waiting_;
  bool finished_ = false;
};

/// A spinner that turns once a second on real time, also while the game is stopped.
class LoadingCircleController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::RectTransform> circleTransform;
  float rotationSpeed = 360;

  void OnEnabled() override;
  void OnDisabled() override;
  void StartRotation();
  void StopRotation();

  static void Describe(engine::Schema<LoadingCircleController>& circle);

 private:
  engine::TweenHandle _rotationTween;
};

}  // namespace game
