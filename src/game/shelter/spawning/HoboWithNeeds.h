#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class BotNavigation;
class EventActor;
class ISaveFeature;

/// A special hobo with a need. On its first stop after it became active it turns to the
/// camera and, the first time a hobo of its name ever stops, the camera shows it and the zone
/// it asks for; its button shows it again on request.
class HoboWithNeeds : public engine::Component {
 public:
  engine::Handle<BotNavigation> navigation;
  engine::Handle<EventActor> eventActor;
  engine::Handle<engine::Transform> unlockZoneToShow;
  engine::EventList<> OnMove;
  engine::EventList<> OnStay;
  engine::Handle<engine::Transform> cameraPointer;
  /// The hobo's world-space panel with its button.
  engine::Handle<engine::Object> canvas;
  engine::Handle<engine::Object> cameraPointerButton;

  void OnStart() override;

  void SetCameraPointer(engine::Transform* pointer) {
    cameraPointer = engine::Handle<engine::Transform>(pointer);
  }
  /// Shows `cameraPointer` and comes back, only while the camera rests on the player.
  void PointToCamera();
  /// Whether the first-stop show is still to come for hobos of this name.
  bool FirstStopPending();

  static void Describe(engine::Schema<HoboWithNeeds>& hobo);

 private:
  void TurnToCamera();
  void ActWhenStanding();
  void ShowOnFirstStop();
  engine::Task ShowAfterASecond();

  ISaveFeature* _saveFeature = nullptr;
};

}  // namespace game
