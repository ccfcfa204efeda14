/*
 * Casts a ray along the main camera's view at a steady rate and fades out the objects it hits that
 * carry a `FadingObjectController`, then fades them back once the ray misses them. `CheckRoutine`
 * repeats `Check`, which compares the hits with `_objectsBlockingView` and calls `StartFade` for
 * those that changed. Running fades are kept in `_runningCoroutines`, found by position when one
 * replaces another and by id when one ends. Both lists are cleared of destroyed controllers before
 * each check.
 */
#include "game/kit/fade/FadeObjectBlockingPlayerFeature.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/SceneCamera.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/kit/fade/FadingObjectController.h"

namespace game {
namespace {

/// Seconds between two alpha steps; a rate below one step a second counts as one.
float StepSeconds(const FadeObjectsSettingsModel& model) {
  // A `FadeFPS` of 20 gives 0.05 seconds; the lower bound of 1 keeps 0 out of the division.
  return 1.0f / static_cast<float>(std::max(model.FadeFPS, 1));
}

/// Seconds between two checks; a rate that is not above 0 falls back to ten a second.
double CheckSeconds(const FadeObjectsSettingsModel& model) {
  // Written as a negation so that NaN takes the fallback too.
  if (!(model.ChecksPerSecond > 0)) {
    engine::Log::Warning(
        "[FadeObjectBlockingPlayerFeature] ChecksPerSecond {} is not above 0; checking 10 a second",
        model.ChecksPerSecond);
    return 0.1;
  }
  return 1.0 / static_cast<double>(model.ChecksPerSecond);
}

void SetBlended(FadingObjectController& controller, bool blended) {
  for (const auto& material : controller.Materials) {
    if (engine::MeshRenderer* renderer = material.Get()) renderer->transparent = blended;
  }
}

// The first renderer's alpha stands for the whole object when the fades decide whether to go on;
// null ends them.
engine::MeshRenderer* FirstMaterial(const FadingObjectController& controller) {
  return controller.Materials.empty() ? nullptr : controller.Materials.front().Get();
}

}  // namespace

engine::SceneCamera* FadeObjectBlockingPlayerFeature::Camera() const {
  return world_ != nullptr ? engine::SceneCamera::Main(*world_) : nullptr;
}

void FadeObjectBlockingPlayerFeature::OnInitialize() {
  if (!model) {
    engine::Log::Error("[FadeObjectBlockingPlayerFeature] No settings model: nothing will fade");
    return;
  }
  // `CheckRoutine` and `StartFade` use the model, the world and the runner without testing them,
  // so the checks must not start unless all three are there.
  if (_monoFeature == nullptr || world_ == nullptr) {
    engine::Log::Error("[FadeObjectBlockingPlayerFeature] Not injected: nothing will fade");
    return;
  }
  check_ =
      _monoFeature->StartCoroutine([this](engine::Component& runner) { return CheckRoutine(runner, *this); });
}

engine::Routine FadeObjectBlockingPlayerFeature::CheckRoutine(engine::Component&,
                                                              FadeObjectBlockingPlayerFeature& feature) {
  // The camera may appear later than this feature, so checking starts only when there is one. The
  // mask and the interval are then read once, and later changes to those settings have no effect
  // on this routine.
  co_await engine::Until([&feature] { return feature.Camera() != nullptr; });
  // The camera's own pointer events would be masked here; world objects get none through the
  // camera in this engine, so only the ray's mask is kept.
  uint32_t mask = feature.model->Mask(*feature.world_);
  double wait = CheckSeconds(*feature.model);
  for (;;) {
    feature.Check(mask);
    co_await engine::GameSeconds(wait);
  }
}

void FadeObjectBlockingPlayerFeature::Check(uint32_t mask) {
  DropDestroyed();
  engine::SceneCamera* camera = Camera();
  if (camera == nullptr) return;
  auto& physics = world_->GetSystem<engine::PhysicsSystem>();
  auto found = physics.RaycastAll(camera->transform().position(), camera->transform().forward(), kRayLength,
                                  mask, kMaxHits);
  // Handles are stored instead of pointers, and the bound keeps the index inside `_hits` whatever
  // the query returns.
  for (size_t i = 0; i < found.size() && i < kMaxHits; ++i)
    _hits[i] = engine::Handle<engine::Object>(&found[i].collider->object());

  for (const auto& hit : _hits) {
    engine::Object* object = hit.Get();
    FadingObjectController* controller =
        object != nullptr ? object->GetComponent<FadingObjectController>() : nullptr;
    // An object hit through several colliders appears more than once; the first hit records it
    // below, so the later ones stop here and do not restart its fade.
    if (controller == nullptr || IsBlocking(*controller)) continue;
    StartFade(*controller, true);
    _objectsBlockingView.push_back(
        {engine::Handle<FadingObjectController>(controller), controller->Position});
  }

  // The index moves on only when an entry stays: erasing shifts the next entry into the same slot,
  // which must be looked at too.
  for (size_t i = 0; i < _objectsBlockingView.size();) {
    FadingObjectController* controller = _objectsBlockingView[i].controller.Get();
    bool stillHit = std::any_of(_hits.begin(), _hits.end(), [&](const engine::Handle<engine::Object>& hit) {
      return controller != nullptr && hit.Get() == &controller->object();
    });
    if (stillHit) {
      ++i;
      continue;
    }
    _objectsBlockingView.erase(_objectsBlockingView.begin() + static_cast<std::ptrdiff_t>(i));
    if (controller != nullptr) StartFade(*controller, false);
  }
  // The next check fills only as many slots as it has hits, so leftovers would keep objects faded
  // that the ray no longer meets.
  _hits.fill({});
}

// `Position` is the key that identifies an object here and in the list of running fades, so
// controllers at an equal position count as one.
bool FadeObjectBlockingPlayerFeature::IsBlocking(const FadingObjectController& controller) const {
  return std::any_of(_objectsBlockingView.begin(), _objectsBlockingView.end(),
                     [&](const Blocking& blocking) { return blocking.position == controller.Position; });
}

bool FadeObjectBlockingPlayerFeature::IsFading(const FadingObjectController& controller) const {
  return std::any_of(_runningCoroutines.begin(), _runningCoroutines.end(),
                     [&](const RunningFade& fade) { return fade.position == controller.Position; });
}

void FadeObjectBlockingPlayerFeature::DropDestroyed() {
  std::erase_if(_objectsBlockingView,
                [](const Blocking& blocking) { return !blocking.controller.IsAlive(); });
  // The routines are gathered first and stopped after the erase, so that stopping one cannot
  // disturb the list while it is being walked.
  std::vector<engine::Routine> stopped;
  std::erase_if(_runningCoroutines, [&](RunningFade& fade) {
    if (fade.controller.IsAlive()) return false;
    stopped.push_back(fade.routine);
    return true;
  });
  for (auto& routine : stopped) routine.Stop();
}

void FadeObjectBlockingPlayerFeature::StopFade(engine::Vec3 position) {
  auto it = std::find_if(_runningCoroutines.begin(), _runningCoroutines.end(),
                         [&](const RunningFade& fade) { return fade.position == position; });
  if (it == _runningCoroutines.end()) return;
  // Copied out first, because erasing the entry ends the life of the handle stored in it.
  engine::Routine routine = it->routine;
  _runningCoroutines.erase(it);
  if (_monoFeature != nullptr) _monoFeature->StopCoroutine(routine);
}

void FadeObjectBlockingPlayerFeature::StartFade(FadingObjectController& controller, bool out) {
  // One fade at a time may drive an object's alpha, so the running one is stopped before its
  // replacement starts.
  StopFade(controller.Position);
  uint64_t id = ++lastFadeId_;
  engine::Handle<FadingObjectController> handle(&controller);
  // The entry must exist before the routine starts, so that a fade ending at once finds its own id
  // to forget. Its routine is filled in afterwards.
  _runningCoroutines.push_back({handle, controller.Position, id, {}});
  // The routine runs up to its first wait at once, and may already have ended and forgotten itself.
  engine::Routine routine = _monoFeature->StartCoroutine([&](engine::Component& runner) {
    return out ? FadeOut(runner, *this, handle, id) : FadeIn(runner, *this, handle, id);
  });
  // Searched by id, since the start may already have removed the entry and a reference taken
  // earlier could be stale.
  for (auto& fade : _runningCoroutines) {
    if (fade.id == id) fade.routine = routine;
  }
  if (routine.IsDone()) Forget(id);
}

void FadeObjectBlockingPlayerFeature::Forget(uint64_t id) {
  std::erase_if(_runningCoroutines, [id](const RunningFade& fade) { return fade.id == id; });
}

// Writes one blended alpha to all live renderers and returns true on the final step. From 1 to
// 0.2, a factor of 0.5 gives 1 + 0.5 * (0.2 - 1) = 0.6.
bool FadeObjectBlockingPlayerFeature::Step(FadingObjectController& controller, float from, float to,
                                           float factor) {
  float clamped = std::clamp(factor, 0.0f, 1.0f);
  // In single precision from + (to − from) need not come back to `to`: the last step writes it.
  bool last = clamped >= 1;
  float alpha = last ? to : from + clamped * (to - from);
  for (const auto& material : controller.Materials) {
    if (engine::MeshRenderer* renderer = material.Get()) renderer->tint.a = alpha;
  }
  return last;
}

engine::Routine FadeObjectBlockingPlayerFeature::FadeOut(engine::Component&,
                                                         FadeObjectBlockingPlayerFeature& feature,
                                                         engine::Handle<FadingObjectController> handle,
                                                         uint64_t id) {
  const FadeObjectsSettingsModel& settings = *feature.model;
  float step = StepSeconds(settings);
  FadingObjectController* controller = handle.Get();
  if (controller != nullptr) {
    // Blending goes on before the first alpha change, since an opaque renderer would not show it.
    SetBlended(*controller, true);
    for (int n = 1;
         FirstMaterial(*controller) != nullptr && FirstMaterial(*controller)->tint.a > settings.FadedAlpha;
         ++n) {
      // The factor comes from the step count, not from the previous alpha. With `FadeSpeed` 1 and
      // 4 steps a second, going from 1 to 0.2 writes 0.8, 0.6, 0.4 and 0.2, and the last step
      // leaves before another wait.
      float factor = settings.FadeSpeed * step * static_cast<float>(n);
      if (Step(*controller, controller->InitialAlpha, settings.FadedAlpha, factor)) break;
      co_await engine::GameSeconds(step);
      // The object can be destroyed during the wait, so the pointer is fetched again before it is
      // used.
      controller = handle.Get();
      if (controller == nullptr) break;
    }
  }
  feature.Forget(id);
}

engine::Routine FadeObjectBlockingPlayerFeature::FadeIn(engine::Component&,
                                                        FadeObjectBlockingPlayerFeature& feature,
                                                        engine::Handle<FadingObjectController> handle,
                                                        uint64_t id) {
  const FadeObjectsSettingsModel& settings = *feature.model;
  float step = StepSeconds(settings);
  FadingObjectController* controller = handle.Get();
  // Mirrors the fade out from `FadedAlpha` up to the object's own `InitialAlpha`; an object
  // already there takes no step.
  for (int n = 1; controller != nullptr && FirstMaterial(*controller) != nullptr &&
                  FirstMaterial(*controller)->tint.a < controller->InitialAlpha;
       ++n) {
    float factor = settings.FadeSpeed * step * static_cast<float>(n);
    if (Step(*controller, settings.FadedAlpha, controller->InitialAlpha, factor)) break;
    co_await engine::GameSeconds(step);
    controller = handle.Get();
  }
  // Blending goes off only after the loop, when the alpha no longer needs it.
  if (controller != nullptr) SetBlended(*controller, false);
  feature.Forget(id);
}

void FadeObjectBlockingPlayerFeature::Dispose() {
  // The checks stop first, so that no new fade can start while the running ones are being ended.
  check_.Stop();
  for (auto& fade : _runningCoroutines) fade.routine.Stop();
  _runningCoroutines.clear();
  _objectsBlockingView.clear();
}

void FadeObjectBlockingPlayerFeature::Describe(engine::Schema<FadeObjectBlockingPlayerFeature>& feature) {
  feature.Base<BaseFeature<FadeObjectsSettingsModel>>()
      .Service(&FadeObjectBlockingPlayerFeature::_monoFeature)
      .Service(&FadeObjectBlockingPlayerFeature::world_);
}

}  // namespace game
