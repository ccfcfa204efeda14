#pragma once

#include <limits>

#include "engine/content/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/World.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/IPopupPause.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/timers/TimeScaleFeature.h"

namespace game {

/// The idle guard: when nobody has touched the screen (or steered) for a minute of game time it
/// stops game time and shows the idle warning, which it keeps for the whole run. It is also the
/// pause switch of pausing popups. Idle time is game time, so it does not grow while game time
/// stands still; a touch clears the idle flag but does not restart time.
class AfkFeature : public BaseFeature<>, public IPopupPause {
 public:
  static constexpr const char* WarningPath = "UI/AFK/AFK_Warning";

  float afkTimeThreshold = 60;
  float inputDeadZone = 0.014f;
  /// Game time of the last touch.
  double lastMovementTime = 0;
  bool IsAFK = false;

  TimeScaleFeature* _timeScaleFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  engine::World* _world = nullptr;

  static void Describe(engine::Schema<AfkFeature>& feature) {
    feature.Base<BaseFeature<>>()
        .Service(&AfkFeature::_timeScaleFeature)
        .Service(&AfkFeature::_monoFeature)
        .Service(&AfkFeature::_runtimeUIFeature)
        .Service(&AfkFeature::_world);
  }

  /// Starts the idle clock, watches every frame and makes the (hidden) idle warning.
  void Initialize();
  void Dispose() override;

  /// Sets the idle flag and stops game time.
  void ActivateAfk() override;
  /// Restarts game time, clears the idle flag and restarts the idle clock.
  void DeactivateAfk() override;
  /// Clears the idle flag and restarts the idle clock; game time is left as it is.
  void ResetAfk();
  /// Switches the guard off for the rest of the run.
  void OffAfk();
  /// Whether the steering axes lie outside the dead zone.
  bool HasMovement() const;

  void OnUpdate(float deltaTime);
  engine::Object* warning() const { return warning_.Get(); }

 private:
  bool IsTouched() const;
  double GameTime() const;
  void ShowWarning();

  engine::Handle<engine::Object> warning_;
  engine::Connection update_;
};

}  // namespace game
