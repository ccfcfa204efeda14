#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "game/framework/core/BaseController.h"
#include "game/kit/camera/CameraConfig.h"

namespace engine {
class Scene;
class VirtualCamera;
}  // namespace engine

namespace game {

class CameraManager;

/// The run's surviving camera director.
struct CameraStatics {
  engine::Handle<CameraManager> instance;
};

/// The one director of the view. It follows the player with one of three framings and, on
/// request from anywhere, swings the view to a point of interest and back. Requests are
/// commands run one at a time in the order they came; a return to the player waits a fixed
/// settling time before it tells its listeners. The first director lives for the whole run
/// (a later one removes itself) and keeps its queue, lists and framing across scene loads.
class CameraManager : public BaseController<CameraConfig> {
 public:
  /// A command: makes the routine that runs it, when its turn comes.
  using Command = std::function<engine::Routine()>;

  float GlobalWaitTime = 0.2f;
  engine::Handle<engine::VirtualCamera> MainCamera;
  engine::Handle<engine::VirtualCamera> MainCameraL;
  engine::Handle<engine::VirtualCamera> MainCameraR;
  engine::Handle<engine::VirtualCamera> AditionCamera1;
  engine::Handle<engine::VirtualCamera> AditionCamera2;
  std::vector<engine::Handle<engine::VirtualCamera>> MainCameras;
  std::vector<engine::Handle<engine::VirtualCamera>> AditionCameras;
  engine::EventList<> OnUnfocus;
  /// Run-time listeners are removed after each invocation; authored calls stay.
  engine::EventList<> OnFocus;
  uint32_t OnUnfocusLayers = 0;
  uint32_t DefauldLayers = 0xFFFFFFFFu;
  /// Points the three player cameras at each new shelter's player after a scene load.
  bool followPlayer = true;

  std::deque<Command> commandQueue;
  engine::Handle<engine::VirtualCamera> ActiveCamera;
  engine::Handle<engine::VirtualCamera> LastFocused;
  std::vector<engine::Handle<engine::Transform>> ShowList;
  engine::Signal<> OnEndShow;
  bool isShowing = false;
  bool isBlocked = false;
  bool isExecutingCommand = false;
  bool Initialized = false;

  static CameraManager* Instance(engine::World& world);

  // Show requests: each queues one command and returns at once.
  void ShowAndBack(engine::Transform* target);
  void ShowAndBack(engine::Transform* target, float TimeToWait);
  void NotStakableShowAndBack(engine::Transform* target);
  void Show(engine::Transform* target);
  void ShowAndBlock(engine::Transform* target);
  void Show(const std::vector<engine::Transform*>& targets);
  void ShowManyFromShowList();
  void CameraLeft();
  void CameraRight();
  void CameraNormal();

  void Focus();
  void InstantFocus();
  void BlockCameras() { isBlocked = true; }
  void UnblockCameras();

  void AddToShowList(engine::Transform* target);
  void AddToShowList(const std::vector<engine::Transform*>& targets);
  void RemoveFromShowList(engine::Transform* target);
  void ClearList() { ShowList.clear(); }

  bool isFocused() const;
  void EnqueueCommand(Command command);
  Command ShowAndBackCommand(engine::Transform* target, float waitTime);
  float GetWaitTime() const { return GlobalWaitTime; }

  engine::VirtualCamera* NextCamera();
  engine::VirtualCamera* lastUsedCamera() const;
  int lastUsedCameraIndex() const { return _lastUsedCamera; }
  void SetLastUsedCameraIndex(int index) { _lastUsedCamera = ((index % 2) + 2) % 2; }

  void Initialize();

  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  static void Describe(engine::Schema<CameraManager>& manager);

 private:
  void ChangeCamera(engine::VirtualCamera* camera);
  void GoToTarget(engine::Transform* target);
  void StartRunnerIfWaiting();
  void FollowPlayer();
  void Framing(engine::Handle<engine::VirtualCamera> camera);
  engine::Routine RunQueue();
  engine::Task FocusAfterSettling();
  engine::Routine ShowAndBackRoutine(engine::Handle<engine::Transform> target, float waitTime);
  engine::Routine ShowOneRoutine(engine::Handle<engine::Transform> target);
  engine::Routine ShowManyRoutine(std::vector<engine::Handle<engine::Transform>> targets);
  engine::Routine ShowFromListRoutine();
  engine::Routine FramingRoutine(engine::Handle<engine::VirtualCamera> camera);

  int _lastUsedCamera = 0;
  engine::Routine runner_;
  engine::Connection sceneLoaded_;
  bool duplicate_ = false;
};

/// Forwards buttons and event lists to the run's camera director.
class CameraManagerHelper : public engine::Component {
 public:
  void CameraRight();
  void CameraLeft();
  void CameraNormal();
  void ShowAndBack(engine::Transform* target);
  void ShowAndBackThis(float Time);
  void ShowAndBackThisDefault();

  static void Describe(engine::Schema<CameraManagerHelper>& helper);
};

}  // namespace game
