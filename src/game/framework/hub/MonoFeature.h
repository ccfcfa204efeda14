#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class World;
}

namespace game {

class MonoServiceInjector;

/// A callback waiting for a frame: run in the hub's frame (or late-frame) step of frame
/// `TriggerFrame` or later.
struct WaitForFramesHandler {
  std::function<void()> Action;
  int64_t TriggerFrame = 0;
  WaitForFramesHandler(int64_t triggerFrame, std::function<void()> action)
      : Action(std::move(action)), TriggerFrame(triggerFrame) {}
};

/// The frame-loop hub: features are plain objects, so this one turns the world's frames into
/// events for them: a frame event in game time, a 0.1 s step in real time, a per-second and an
/// every-tenth-frame event, the physics-step and late-frame events, focus, pause and quit, and
/// callbacks delayed by frames. It also runs routines for features on the root's object.
class MonoFeature : public BaseFeature<> {
 public:
  static constexpr int SlowUpdateRate = 10;

  explicit MonoFeature(engine::World& world) : world_(world) {}

  engine::Signal<float> OnUnscaledFixedUpdate;
  engine::Signal<float> OnUpdate;
  engine::Signal<float> OnFixedUpdate;
  engine::Signal<float> OnSlowUpdate;
  engine::Signal<float> OnLateUpdate;
  engine::Signal<float> OnPerSecondUpdate;
  engine::Signal<bool> OnApplicationFocusEvent;
  engine::Signal<bool> OnApplicationPauseEvent;
  engine::Signal<> OnApplicationQuitEvent;

  /// Does nothing; nobody calls it.
  void Initialize() {}

  void FrameStep();
  void LateFrameStep();
  void PhysicsStep(float step) { OnFixedUpdate.Raise(step); }
  void FocusEntry(bool focused) { OnApplicationFocusEvent.Raise(focused); }
  void PauseEntry(bool paused) { OnApplicationPauseEvent.Raise(paused); }
  void QuitEntry();

  void WaitForUpdateFrames(int frames, std::function<void()> callback);
  void WaitForLateUpdateFrames(int frames, std::function<void()> callback);
  engine::Connection RegisterSlowUpdate(std::function<void(float)> handler);
  void UnregisterSlowUpdate(engine::Connection handler);

  /// Runs a routine on the runner (the first component of the object named "Client"), so that it
  /// survives scene loads. `make` receives the runner, which owns the routine.
  engine::Routine StartCoroutine(const std::function<engine::Routine(engine::Component& runner)>& make);
  void StopCoroutine(engine::Routine& routine);
  void DestroyMonoInjector();
  void SetMonoInjector(MonoServiceInjector* injector);
  void Dispose() override;

  bool applicationQuitting() const { return _applicationQuitting; }

 private:
  engine::Component* Runner();
  void WalkFrameList(std::vector<WaitForFramesHandler>& list, bool readFrameEachTime);

  engine::World& world_;
  float _unscaledFixedTimeStep = 0.1f;
  float _unscaledFixedTimeAccumulator = 0;
  float _perSecondUpdateTimeSum = 0;
  int _slowUpdateFrameCount = 0;
  float _slowUpdateTimeSum = 0;
  std::vector<WaitForFramesHandler> _waitForNextFrameUpdate;
  std::vector<WaitForFramesHandler> _waitForNextFrameLateUpdate;
  engine::Handle<engine::Component> runner_;
  engine::Handle<engine::Component> _monoServiceInjector;
  std::vector<engine::Routine> routines_;
  bool _applicationQuitting = false;
  bool _disposed = false;
};

/// The bridge from the world's callbacks to the hub: one component on an object of its own.
class MonoServiceInjector : public engine::Component {
 public:
  MonoFeature* _monoService = nullptr;

  void Frame(float) {
    if (_monoService != nullptr) _monoService->FrameStep();
  }
  void LateFrame(float) {
    if (_monoService != nullptr) _monoService->LateFrameStep();
  }
  void PhysicsStep(float step) {
    if (_monoService != nullptr) _monoService->PhysicsStep(step);
  }
  void OnApplicationFocus(bool focused) override {
    if (_monoService != nullptr) _monoService->FocusEntry(focused);
  }
  void OnApplicationPause(bool paused) override {
    if (_monoService != nullptr) _monoService->PauseEntry(paused);
  }
  void OnApplicationQuit() override {
    if (_monoService != nullptr) _monoService->QuitEntry();
  }

  static void Describe(engine::Schema<MonoServiceInjector>& injector) {
    injector.Base<engine::Component>().Service(&MonoServiceInjector::_monoService);
  }
};

}  // namespace game
