/*
 * Reacts to the walker's stops and moves, and introduces the hobo with a camera show that is
 * remembered in the save. OnStart wires the chain: a stop of the navigation raises OnStay, which
 * in turn runs the first-stop show and the turn of an occupied actor. The save entry is keyed by
 * the object's name, so hobos that share a name share one show.
 */
#include "game/shelter/spawning/HoboWithNeeds.h"

#include "engine/async/Tween.h"
#include "engine/scene/World.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/camera/CameraManager.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

namespace {
constexpr SaveFileVariant kFile = SaveFileVariant::FlopHouseSpecific;
constexpr float kTurnSeconds = 0.3f;
}  // namespace

void HoboWithNeeds::OnStart() {
  navigation = engine::Handle<BotNavigation>(object().GetComponent<BotNavigation>());
  eventActor = engine::Handle<EventActor>(object().GetComponent<EventActor>());
  BotNavigation* walker = navigation.Get();
  // Without a BotNavigation on the object nothing is wired, so neither OnMove nor OnStay is raised
  // from here.
  if (walker == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  // Checked once, at start: the walker's changes of destination are forwarded only if OnMove
  // already has a call or listener by then.
  if (OnMove.CallCount() > 0 || !OnMove.listeners.Empty())
    walker->OnChangeDestionation.AddOwned(self, [this] { OnMove(); });
  walker->onStop.AddListener(self, [this] { OnStay(); });
  OnStay.AddListener(self, [this] { ShowOnFirstStop(); });
  OnStay.AddListener(self, [this] { ActWhenStanding(); });
  walker->onStop.AddListener(self, [this] { TurnToCamera(); });
}

void HoboWithNeeds::TurnToCamera() {
  // Faces a fixed world direction, negative z, whatever the camera's current position.
  engine::Tween::RotateTo(transform(), engine::LookRotation(engine::Vec3(0, 0, -1)), kTurnSeconds)
      .Eased(engine::Ease::InOutQuad);
}

void HoboWithNeeds::ActWhenStanding() {
  EventActor* actor = eventActor.Get();
  if (actor != nullptr && !actor->isFree) TurnToCamera();
}

bool HoboWithNeeds::FirstStopPending() {
  // A missing entry loads as true, so a name not yet saved counts as pending. Without a save
  // feature the answer is true every time.
  return _saveFeature == nullptr || _saveFeature->Load(object().name, true, kFile);
}

void HoboWithNeeds::ShowOnFirstStop() {
  // The entry must be read before the next line writes false, or the show would never start. It is
  // written without waiting for the show, so another stop during that second does not start a
  // second one.
  if (FirstStopPending()) static_cast<void>(ShowAfterASecond());
  if (_saveFeature != nullptr) _saveFeature->Save(false, object().name, kFile);
}

engine::Task HoboWithNeeds::ShowAfterASecond() {
  co_await engine::GameSeconds(1);
  CameraManager* camera = CameraManager::Instance(world());
  if (camera == nullptr) co_return;
  std::vector<engine::Transform*> targets{&transform()};
  // The hobo comes first and the zone second; if the zone is gone or unset, the camera shows the
  // hobo alone.
  if (engine::Transform* zone = unlockZoneToShow.Get()) targets.push_back(zone);
  camera->Show(targets);
}

void HoboWithNeeds::PointToCamera() {
  CameraManager* camera = CameraManager::Instance(world());
  if (camera != nullptr && cameraPointer) camera->NotStakableShowAndBack(cameraPointer.Get());
}

void HoboWithNeeds::Describe(engine::Schema<HoboWithNeeds>& hobo) {
  hobo.Base<engine::Component>()
      .Field("navigation", &HoboWithNeeds::navigation)
      .Field("eventActor", &HoboWithNeeds::eventActor)
      .Field("unlockZoneToShow", &HoboWithNeeds::unlockZoneToShow)
      .Field("OnMove", &HoboWithNeeds::OnMove)
      .Field("OnStay", &HoboWithNeeds::OnStay)
      .Field("cameraPointer", &HoboWithNeeds::cameraPointer)
      .Field("canvas", &HoboWithNeeds::canvas)
      .Field("cameraPointerButton", &HoboWithNeeds::cameraPointerButton)
      .Operation("SetCameraPointer", &HoboWithNeeds::SetCameraPointer)
      .Operation("PointToCamera", &HoboWithNeeds::PointToCamera)
      .Service(&HoboWithNeeds::_saveFeature);
}

}  // namespace game
