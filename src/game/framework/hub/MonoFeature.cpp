/*
 * Turns each world frame into signals in a fixed order: real-time steps, the frame event, delayed
 * callbacks, then the per-second and every-tenth-frame events. Callbacks delayed by frames wait in
 * two lists, one walked after the frame event and one after the late-frame event. Routines run on
 * a component found by object name and are remembered so that `Dispose` can stop them. Quitting
 * and disposal both destroy the injector's object.
 */
#include "game/framework/hub/MonoFeature.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace game {

void MonoFeature::FrameStep() {
  const engine::Time& time = world_.time;
  float dt = time.deltaTime;
  _unscaledFixedTimeAccumulator += time.unscaledDeltaTime;
  // A long frame is caught up in several steps: 0.25 s raises the event twice and leaves about
  // 0.05 s for the next frame.
  while (_unscaledFixedTimeAccumulator >= _unscaledFixedTimeStep) {
    OnUnscaledFixedUpdate.Raise(_unscaledFixedTimeStep);
    _unscaledFixedTimeAccumulator -= _unscaledFixedTimeStep;
  }
  OnUpdate.Raise(dt);
  if (!_waitForNextFrameUpdate.empty()) WalkFrameList(_waitForNextFrameUpdate, false);
  _perSecondUpdateTimeSum += dt;
  // The whole sum is passed on and nothing is carried over: 0.9 s plus a 0.3 s frame raises the
  // event with 1.2.
  if (_perSecondUpdateTimeSum >= 1) {
    OnPerSecondUpdate.Raise(_perSecondUpdateTimeSum);
    _perSecondUpdateTimeSum = 0;
  }
  ++_slowUpdateFrameCount;
  _slowUpdateTimeSum += dt;
  // This counts frames, not time, so it still fires when game time stands still, then passing 0.
  if (_slowUpdateFrameCount >= SlowUpdateRate) {
    OnSlowUpdate.Raise(_slowUpdateTimeSum);
    _slowUpdateFrameCount = 0;
    _slowUpdateTimeSum = 0;
  }
}

void MonoFeature::LateFrameStep() {
  OnLateUpdate.Raise(world_.time.deltaTime);
  if (!_waitForNextFrameLateUpdate.empty()) WalkFrameList(_waitForNextFrameLateUpdate, true);
}

void MonoFeature::WalkFrameList(std::vector<WaitForFramesHandler>& list, bool readFrameEachTime) {
  int64_t frame = world_.time.frameCount;
  // Entries appended during the walk are examined in the same walk.
  for (size_t i = 0; i < list.size();) {
    if (readFrameEachTime) frame = world_.time.frameCount;
    if (list[i].TriggerFrame <= frame) {
      // The action is moved out and its entry erased before the call, because the callback may
      // append to this same list. The index stays put, as the next entry has slid into its place.
      auto action = std::move(list[i].Action);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      if (action) action();
    } else {
      ++i;
    }
  }
}

void MonoFeature::QuitEntry() {
  if (_applicationQuitting) return;
  // Set before the event is raised, so a handler that causes another quit call returns at once.
  _applicationQuitting = true;
  try {
    OnApplicationQuitEvent.Raise();
  } catch (const std::exception& error) {
    engine::Log::Error("[MonoFeature] Unhandled error while quitting: {}", error.what());
  }
  DestroyMonoInjector();
}

void MonoFeature::WaitForUpdateFrames(int frames, std::function<void()> callback) {
  // Counted from the current frame: 2 frames asked for at frame 100 gives 102.
  _waitForNextFrameUpdate.emplace_back(world_.time.frameCount + frames, std::move(callback));
}

void MonoFeature::WaitForLateUpdateFrames(int frames, std::function<void()> callback) {
  _waitForNextFrameLateUpdate.emplace_back(world_.time.frameCount + frames, std::move(callback));
}

engine::Connection MonoFeature::RegisterSlowUpdate(std::function<void(float)> handler) {
  if (_disposed) return {};
  return OnSlowUpdate.Add(std::move(handler));
}

void MonoFeature::UnregisterSlowUpdate(engine::Connection handler) {
  if (_disposed) return;
  OnSlowUpdate.Remove(handler);
}

engine::Component* MonoFeature::Runner() {
  if (engine::Component* runner = runner_.Get()) return runner;
  runner_ = {};
  if (engine::Object* client = world_.Find("Client")) {
    if (!client->components().empty())
      runner_ = engine::Handle<engine::Component>(client->components().front().get());
  }
  return runner_.Get();
}

engine::Routine MonoFeature::StartCoroutine(
    const std::function<engine::Routine(engine::Component& runner)>& make) {
  engine::Component* runner = Runner();
  if (runner == nullptr) {
    engine::Log::Error("[MonoFeature] No object named \"Client\" to run routines on");
    return {};
  }
  engine::Routine routine = make(*runner);
  // Finished routines are dropped on each start, which keeps the list from growing.
  std::erase_if(routines_, [](const engine::Routine& each) { return each.IsDone(); });
  routines_.push_back(routine);
  return routine;
}

void MonoFeature::StopCoroutine(engine::Routine& routine) {
  if (Runner() == nullptr) return;
  routine.Stop();
}

void MonoFeature::SetMonoInjector(MonoServiceInjector* injector) {
  _monoServiceInjector = engine::Handle<engine::Component>(injector);
}

void MonoFeature::DestroyMonoInjector() {
  if (engine::Component* injector = _monoServiceInjector.Get()) world_.Destroy(injector->object());
}

void MonoFeature::Dispose() {
  // Set first, so slow-update registrations from here on get an empty connection.
  _disposed = true;
  for (auto* signal : {&OnUnscaledFixedUpdate, &OnUpdate, &OnFixedUpdate, &OnSlowUpdate, &OnLateUpdate,
                       &OnPerSecondUpdate}) {
    signal->Clear();
  }
  OnApplicationFocusEvent.Clear();
  OnApplicationPauseEvent.Clear();
  OnApplicationQuitEvent.Clear();
  if (runner_.Get() != nullptr) {
    for (auto& routine : routines_) routine.Stop();
    routines_.clear();
    runner_ = {};
  }
  DestroyMonoInjector();
}

}  // namespace game
