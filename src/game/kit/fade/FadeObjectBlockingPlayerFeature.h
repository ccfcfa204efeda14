#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/core/Maths.h"
#include "game/framework/core/BaseFeature.h"
#include "game/kit/fade/FadeObjectsSettingsModel.h"

namespace engine {
class Component;
class Object;
class SceneCamera;
class World;
}  // namespace engine

namespace game {

class FadingObjectController;
class MonoFeature;

/// Keeps the player in view: ten times a second it casts a ray along the main camera's view,
/// fades every marked object the ray passes through down to `FadedAlpha` and fades it back once
/// the ray misses it. The check and every fade run on the hub for the whole run; markers that
/// die with their scene are dropped, and their fades stopped, before each check and fade step.
class FadeObjectBlockingPlayerFeature : public BaseFeature<FadeObjectsSettingsModel> {
 public:
  static constexpr float kRayLength = 50;
  static constexpr size_t kMaxHits = 10;

  /// The main camera of the world, or nullptr.
  engine::SceneCamera* Camera() const;
  /// Whether `controller` is listed as faded or fading out.
  bool IsBlocking(const FadingObjectController& controller) const;
  /// Whether a fade of `controller` is running.
  bool IsFading(const FadingObjectController& controller) const;
  size_t BlockingCount() const { return _objectsBlockingView.size(); }
  size_t FadeCount() const { return _runningCoroutines.size(); }

  void Dispose() override;

  static void Describe(engine::Schema<FadeObjectBlockingPlayerFeature>& feature);

 protected:
  /// Starts the checking routine on the hub.
  void OnInitialize() override;

 private:
  struct Blocking {
    engine::Handle<FadingObjectController> controller;
    engine::Vec3 position;
  };
  struct RunningFade {
    engine::Handle<FadingObjectController> controller;
    engine::Vec3 position;
    uint64_t id;
    engine::Routine routine;
  };

  static engine::Routine CheckRoutine(engine::Component& runner, FadeObjectBlockingPlayerFeature& feature);
  static engine::Routine FadeOut(engine::Component& runner, FadeObjectBlockingPlayerFeature& feature,
                                 engine::Handle<FadingObjectController> controller, uint64_t id);
  static engine::Routine FadeIn(engine::Component& runner, FadeObjectBlockingPlayerFeature& feature,
                                engine::Handle<FadingObjectController> controller, uint64_t id);

  void Check(uint32_t mask);
  void DropDestroyed();
  void StopFade(engine::Vec3 position);
  void StartFade(FadingObjectController& controller, bool out);
  void Forget(uint64_t id);
  /// The alpha step of a fade: `from` + clamp(factor) × (`to` − `from`), exactly `to` once the
  /// clamped factor is 1. True when the fade has come to its end value.
  static bool Step(FadingObjectController& controller, float from, float to, float factor);

  MonoFeature* _monoFeature = nullptr;
  engine::World* world_ = nullptr;
  std::vector<Blocking> _objectsBlockingView;
  std::vector<RunningFade> _runningCoroutines;
  std::array<engine::Handle<engine::Object>, kMaxHits> _hits;
  engine::Routine check_;
  uint64_t lastFadeId_ = 0;
};

}  // namespace game
