/*
 * Runs the view as a queue of camera commands. Show requests wrap a routine in a command,
 * `EnqueueCommand` stores it, and `RunQueue` plays the commands one after another. `GoToTarget`
 * moves the view to one of two spare cameras, while `Focus` and `InstantFocus` return it to the
 * last player framing. `ChangeCamera` makes each switch by priority and keeps `ActiveCamera`
 * current, which `isFocused` reads. `isExecutingCommand` and `isBlocked` decide whether a new
 * command starts the runner or waits in the queue.
 */
#include "game/kit/camera/CameraManager.h"

#include <algorithm>

#include "engine/camera/SceneCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/World.h"
#include "game/kit/movement/Player.h"

namespace game {

using engine::Handle;
using engine::Transform;
using engine::VirtualCamera;

namespace {
/// The settling wait of a return to the player, in real milliseconds; shorter only when the
/// game runs faster than normal.
double SettlingMilliseconds(float timeScale) { return std::max(1.0, 660.0 / std::max(1.0f, timeScale)); }
}  // namespace

CameraManager* CameraManager::Instance(engine::World& world) {
  return world.Statics<CameraStatics>().instance.Get();
}

void CameraManager::OnCreated() {
  auto& statics = world().Statics<CameraStatics>();
  if (CameraManager* other = statics.instance.Get(); other != nullptr && other != this) {
    // The flag makes `OnEnabled` and `OnStart` do nothing on a director that is about to go, so it
    // neither listens for scene loads nor moves cameras.
    duplicate_ = true;
    world().Destroy(object());
    return;
  }
  statics.instance = this;
  world().KeepAcrossLoads(object());
  Initialize();
}

void CameraManager::OnEnabled() {
  if (duplicate_ || sceneLoaded_) return;
  // `Initialize` returns at once after its first full run, so on later loads the work here is
  // pointing the cameras at the new player.
  sceneLoaded_ = world().sceneLoaded.AddOwned(Handle<engine::Thing>(this), [this](engine::Scene&) {
    Initialize();
    FollowPlayer();
  });
}

void CameraManager::OnDisabled() {
  if (sceneLoaded_) world().sceneLoaded.Remove(sceneLoaded_);
  sceneLoaded_ = {};
  // The runner is a routine of this director and stopped with it; a later enable restarts it.
  isExecutingCommand = false;
}

void CameraManager::OnStart() {
  if (duplicate_) return;
  FollowPlayer();
  InstantFocus();
}

void CameraManager::Initialize() {
  if (Initialized) return;
  ActiveCamera = MainCamera;
  LastFocused = MainCamera;
  MainCameras = {MainCamera, MainCameraL, MainCameraR};
  AditionCameras = {AditionCamera1, AditionCamera2};
  // Added once, thanks to the `Initialized` guard: the default 0.2 becomes 1.52 seconds. A second
  // run would lengthen every default show.
  GlobalWaitTime += 1.32f;
  if (engine::SceneCamera* main = engine::SceneCamera::Main(world())) {
    // Remembers the normal layer mask before `ShowAndBlock` can replace it; `Focus` and
    // `UnblockCameras` put it back.
    DefauldLayers = main->cullingMask;
    if (auto* brain = main->object().GetComponent<engine::CameraBrain>(); brain != nullptr && config) {
      // The negated comparison also turns NaN into a cut and keeps 0 out of the division. A speed
      // of 1.54 gives a blend of about 0.65 seconds.
      bool cut = config->cameraEasing == CameraBlendStyle::Cut || !(config->CameraMoveSpeed > 0);
      brain->blendTime = cut ? 0.0f : 1.0f / config->CameraMoveSpeed;
    }
  }
  Initialized = true;
}

void CameraManager::FollowPlayer() {
  if (!followPlayer) return;
  Transform* player = Player::GetTransform(world());
  if (player == nullptr) return;
  for (auto& camera : MainCameras) {
    // A camera that already follows this player is neither retargeted nor snapped.
    if (VirtualCamera* each = camera.Get(); each != nullptr && each->follow.Get() != player) {
      each->SetFollow(player);
      each->Snap();
    }
  }
}

bool CameraManager::isFocused() const {
  // An unassigned slot in `MainCameras` is an empty handle too, so without this test an empty
  // active camera could match it and count as focused.
  if (ActiveCamera.IsEmpty()) return false;
  return std::find(MainCameras.begin(), MainCameras.end(), ActiveCamera) != MainCameras.end();
}

// Drops every listed camera to priority 0 and then raises the chosen one to 1, so at most one of
// them stands out. With null, all stay at 0 and `isFocused` turns false. `LastFocused` is left
// alone, which is what lets `Focus` find the way back.
void CameraManager::ChangeCamera(VirtualCamera* camera) {
  if (!Initialized) Initialize();
  for (auto* list : {&MainCameras, &AditionCameras}) {
    for (auto& each : *list) {
      if (VirtualCamera* live = each.Get()) live->SetPriority(0);
    }
  }
  if (camera != nullptr) camera->SetPriority(1);
  ActiveCamera = camera;
}

VirtualCamera* CameraManager::lastUsedCamera() const {
  return (_lastUsedCamera == 0 ? AditionCamera1 : AditionCamera2).Get();
}

// Picks before it advances, so from index 0 the calls give `AditionCamera1`, `AditionCamera2`,
// `AditionCamera1`. Alternating lets the view pass between two targets without re-aiming the
// camera that is still showing the first.
VirtualCamera* CameraManager::NextCamera() {
  VirtualCamera* camera = lastUsedCamera();
  _lastUsedCamera = (_lastUsedCamera + 1) % 2;
  return camera;
}

void CameraManager::GoToTarget(Transform* target) {
  isShowing = true;
  VirtualCamera* camera = NextCamera();
  // The camera is aimed before `ChangeCamera` raises its priority, so it does not become active
  // while still set to its previous target.
  if (camera != nullptr) {
    camera->SetFollow(target);
    camera->SetLookAt(target);
  }
  if (!Initialized) Initialize();
  ChangeCamera(camera);
  OnUnfocus();
}

// Switches the camera and restores the layers at once, but `OnFocus` listeners hear of it only
// after the settling wait, which runs on its own while this call returns.
void CameraManager::Focus() {
  if (!Initialized) Initialize();
  isShowing = false;
  isBlocked = false;
  ChangeCamera(LastFocused.Get());
  if (engine::SceneCamera* main = engine::SceneCamera::Main(world())) main->cullingMask = DefauldLayers;
  static_cast<void>(FocusAfterSettling());
}

engine::Task CameraManager::FocusAfterSettling() {
  // The wait is in real time, so a paused game does not hold it up. At time scale 1 or below it is
  // 660 ms, at 2 it is 330 ms, and it never falls under 1 ms.
  co_await engine::RealMilliseconds(SettlingMilliseconds(world().time.timeScale));
  OnFocus();
  OnFocus.RemoveAllListeners();
  StartRunnerIfWaiting();
}

// Does the work of `Focus` without the settling wait, so listeners are called before this returns.
// The layer mask stays as it is.
void CameraManager::InstantFocus() {
  isShowing = false;
  isBlocked = false;
  ChangeCamera(LastFocused.Get());
  OnFocus();
  OnFocus.RemoveAllListeners();
  StartRunnerIfWaiting();
}

void CameraManager::UnblockCameras() {
  if (engine::SceneCamera* main = engine::SceneCamera::Main(world())) main->cullingMask = DefauldLayers;
  isBlocked = false;
  StartRunnerIfWaiting();
}

// Starting a second runner would overwrite `runner_` while the first is still working through the
// queue, hence the test of `isExecutingCommand`.
void CameraManager::StartRunnerIfWaiting() {
  if (!commandQueue.empty() && !isExecutingCommand) runner_ = RunQueue();
}

// While the director is blocked or a runner is active the command only waits; the active runner,
// or the next focus or unblock, picks it up.
void CameraManager::EnqueueCommand(Command command) {
  commandQueue.push_back(std::move(command));
  if (!isExecutingCommand && !isBlocked) runner_ = RunQueue();
}

engine::Routine CameraManager::RunQueue() {
  isExecutingCommand = true;
  while (!commandQueue.empty()) {
    // The command leaves the queue before it runs, so commands added meanwhile simply line up
    // behind and the loop reaches them. Holding it in this frame also keeps a lambda's captures
    // alive until its routine has ended.
    Command command = std::move(commandQueue.front());
    commandQueue.pop_front();
    engine::Routine running = command();
    co_await running;
  }
  isExecutingCommand = false;
}

CameraManager::Command CameraManager::ShowAndBackCommand(Transform* target, float waitTime) {
  // A command may wait long in the queue, so it holds a handle rather than a raw pointer that
  // could dangle if the target is destroyed.
  Handle<Transform> held(target);
  return [this, held, waitTime] { return ShowAndBackRoutine(held, waitTime); };
}

engine::Routine CameraManager::ShowAndBackRoutine(Handle<Transform> target, float waitTime) {
  GoToTarget(target.Get());
  co_await engine::GameSeconds(waitTime);
  // `Focus` does not wait for settling, so the routine ends here and the next queued command can
  // follow directly.
  Focus();
}

engine::Routine CameraManager::ShowOneRoutine(Handle<Transform> target) {
  // Waits for a player framing before it moves, then leaves the view on the target: nothing here
  // returns it, so a later `Focus` or `InstantFocus` must.
  co_await engine::Until([this] { return isFocused(); });
  GoToTarget(target.Get());
  OnEndShow.Raise();
  co_await engine::NextFrame();
}

// Gives each target `GlobalWaitTime` in game seconds and returns to the player once, after the
// last: three targets at 1.52 take 4.56 seconds.
engine::Routine CameraManager::ShowManyRoutine(std::vector<Handle<Transform>> targets) {
  for (const auto& target : targets) {
    GoToTarget(target.Get());
    co_await engine::GameSeconds(GlobalWaitTime);
  }
  OnEndShow.Raise();
  Focus();
}

engine::Routine CameraManager::ShowFromListRoutine() {
  while (!ShowList.empty()) {
    Handle<Transform> first = ShowList.front();
    // A target destroyed since it was listed (with the scene it stood in, or a room replaced
    // by its upgrade) has nothing left to show: it leaves the list without a wait.
    if (!first.IsAlive()) {
      ShowList.erase(ShowList.begin());
      continue;
    }
    GoToTarget(first.Get());
    co_await engine::GameSeconds(GlobalWaitTime);
    // The list can change during the wait through the add, remove and clear calls, so the entry is
    // looked up again instead of assuming it is still in front.
    if (auto found = std::find(ShowList.begin(), ShowList.end(), first); found != ShowList.end())
      ShowList.erase(found);
  }
  OnEndShow.Raise();
  Focus();
}

// A framing request whose turn comes while the view is away from the player is dropped. Otherwise
// `LastFocused` moves along with the active camera, so later returns come back to this framing.
engine::Routine CameraManager::FramingRoutine(Handle<VirtualCamera> camera) {
  if (isFocused()) {
    ChangeCamera(camera.Get());
    LastFocused = camera;
  }
  co_await engine::NextFrame();
}

void CameraManager::ShowAndBack(Transform* target) {
  EnqueueCommand(ShowAndBackCommand(target, GlobalWaitTime));
}

void CameraManager::ShowAndBack(Transform* target, float TimeToWait) {
  EnqueueCommand(ShowAndBackCommand(target, TimeToWait));
}

// Tests the active camera, not the queue: the request is ignored while the view is on a target.
void CameraManager::NotStakableShowAndBack(Transform* target) {
  if (isFocused()) ShowAndBack(target);
}

void CameraManager::Show(Transform* target) {
  Handle<Transform> held(target);
  EnqueueCommand([this, held] { return ShowOneRoutine(held); });
}

void CameraManager::ShowAndBlock(Transform* target) {
  if (engine::SceneCamera* main = engine::SceneCamera::Main(world())) main->cullingMask = OnUnfocusLayers;
  Show(target);
  // Set after `Show`, because `EnqueueCommand` does not start the runner while the director is
  // blocked; the other way round this very command would wait.
  isBlocked = true;
}

void CameraManager::Show(const std::vector<Transform*>& targets) {
  std::vector<Handle<Transform>> held(targets.begin(), targets.end());
  EnqueueCommand([this, held] { return ShowManyRoutine(held); });
}

void CameraManager::ShowManyFromShowList() {
  EnqueueCommand([this] { return ShowFromListRoutine(); });
}

void CameraManager::Framing(Handle<VirtualCamera> camera) {
  EnqueueCommand([this, camera] { return FramingRoutine(camera); });
}

void CameraManager::CameraLeft() { Framing(MainCameraL); }
void CameraManager::CameraRight() { Framing(MainCameraR); }
void CameraManager::CameraNormal() { Framing(MainCamera); }

void CameraManager::AddToShowList(Transform* target) { ShowList.emplace_back(target); }

void CameraManager::AddToShowList(const std::vector<Transform*>& targets) {
  for (Transform* target : targets) ShowList.emplace_back(target);
}

// Removes the first match only, so a target listed twice is still shown once.
void CameraManager::RemoveFromShowList(Transform* target) {
  Handle<Transform> held(target);
  if (auto found = std::find(ShowList.begin(), ShowList.end(), held); found != ShowList.end())
    ShowList.erase(found);
}

void CameraManager::Describe(engine::Schema<CameraManager>& manager) {
  using M = CameraManager;
  // The casts choose among the overloads; an overloaded member's address is ambiguous without
  // them.
  manager.Base<BaseController<CameraConfig>>()
      .Field("GlobalWaitTime", &M::GlobalWaitTime)
      .Field("MainCamera", &M::MainCamera)
      .Field("MainCameraL", &M::MainCameraL)
      .Field("MainCameraR", &M::MainCameraR)
      .Field("AditionCamera1", &M::AditionCamera1)
      .Field("AditionCamera2", &M::AditionCamera2)
      .Field("OnUnfocus", &M::OnUnfocus)
      .Field("OnFocus", &M::OnFocus)
      .Field("OnUnfocusLayers", &M::OnUnfocusLayers)
      .Field("followPlayer", &M::followPlayer)
      .Operation("ShowAndBack", static_cast<void (M::*)(Transform*)>(&M::ShowAndBack))
      .Operation("NotStakableShowAndBack", &M::NotStakableShowAndBack)
      .Operation("Show", static_cast<void (M::*)(Transform*)>(&M::Show))
      .Operation("ShowAndBlock", &M::ShowAndBlock)
      .Operation("ShowManyFromShowList", &M::ShowManyFromShowList)
      .Operation("CameraLeft", &M::CameraLeft)
      .Operation("CameraRight", &M::CameraRight)
      .Operation("CameraNormal", &M::CameraNormal)
      .Operation("Focus", &M::Focus)
      .Operation("InstantFocus", &M::InstantFocus)
      .Operation("BlockCameras", &M::BlockCameras)
      .Operation("UnblockCameras", &M::UnblockCameras)
      .Operation("AddToShowList", static_cast<void (M::*)(Transform*)>(&M::AddToShowList))
      .Operation("RemoveFromShowList", &M::RemoveFromShowList)
      .Operation("ClearList", &M::ClearList)
      .Operation("isFocused", &M::isFocused);
}

// Each helper call looks the director up anew and does nothing when there is none.
void CameraManagerHelper::CameraRight() {
  if (CameraManager* manager = CameraManager::Instance(world())) manager->CameraRight();
}
void CameraManagerHelper::CameraLeft() {
  if (CameraManager* manager = CameraManager::Instance(world())) manager->CameraLeft();
}
void CameraManagerHelper::CameraNormal() {
  if (CameraManager* manager = CameraManager::Instance(world())) manager->CameraNormal();
}
void CameraManagerHelper::ShowAndBack(Transform* target) {
  if (CameraManager* manager = CameraManager::Instance(world())) manager->ShowAndBack(target);
}
void CameraManagerHelper::ShowAndBackThis(float Time) {
  if (CameraManager* manager = CameraManager::Instance(world())) manager->ShowAndBack(&transform(), Time);
}
void CameraManagerHelper::ShowAndBackThisDefault() {
  if (CameraManager* manager = CameraManager::Instance(world())) manager->ShowAndBack(&transform());
}

void CameraManagerHelper::Describe(engine::Schema<CameraManagerHelper>& helper) {
  // `ShowAndBackThis` is registered under one name in two forms, with a time and without.
  helper.Base<engine::Component>()
      .Operation("CameraRight", &CameraManagerHelper::CameraRight)
      .Operation("CameraLeft", &CameraManagerHelper::CameraLeft)
      .Operation("CameraNormal", &CameraManagerHelper::CameraNormal)
      .Operation("ShowAndBack", &CameraManagerHelper::ShowAndBack)
      .Operation("ShowAndBackThis", &CameraManagerHelper::ShowAndBackThis)
      .Operation("ShowAndBackThis", &CameraManagerHelper::ShowAndBackThisDefault);
}

}  // namespace game
