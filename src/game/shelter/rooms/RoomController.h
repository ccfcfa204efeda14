#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/Enums.h"
#include "game/kit/activators/includedInteract.h"
#include "game/shelter/points/IBusy.h"
#include "game/shelter/rooms/RoomIncomeConfig.h"
#include "game/shelter/rooms/RoomVariations.h"

namespace game {

class Event;
class EventPoint;
class MoneyStack;
class Point;
class PreEventPoint;
class Work;
class WorkerActor;

using Side = Enums::Side;

/// A bought room of the shelter: the stations and stops it lends its zone, the income it pays
/// into the zone's money stack (on entry and on every use, by level and variant), the workers
/// assigned to it, and its doors. Incidents and upgrades make it busy; an upgrade clears and
/// removes it when another room takes its place.
class RoomController : public BaseController<RoomIncomeConfig>, public IBusy {
 public:
  unsigned Level = 1;
  RoomVariations variation = RoomVariations::First;
  engine::Handle<game::Event> Event;
  std::vector<engine::Handle<EventPoint>> EventPoints;
  std::vector<engine::Handle<Point>> PbPoints;
  std::vector<ActionWithName<>> actions;
  std::vector<engine::Handle<PreEventPoint>> PreEventPoints;
  std::vector<engine::Handle<engine::Object>> DestroyableWalls;
  bool ActivateAfterAnimation = false;
  engine::EventList<> OnOpen;
  engine::Handle<Work> roomEnterTrigger;
  engine::Handle<engine::Transform> CameraPoint;
  bool isBusy = false;
  engine::Signal<> OnBusy;
  engine::Signal<> OnFree;
  engine::Handle<game::MoneyStack> MoneyStack;
  engine::Handle<engine::Object> UpDoor;
  engine::Handle<engine::Object> UpWall;
  engine::Handle<engine::Object> LeftDoor;
  engine::Handle<engine::Object> LeftWall;
  engine::Handle<engine::Object> RightDoor;
  engine::Handle<engine::Object> RightWall;
  engine::Handle<engine::Object> DownDoor;
  engine::Handle<engine::Object> DownWall;
  std::vector<engine::Handle<WorkerActor>> Workers;

  void OnCreated() override;

  bool AddMoneyByEnter() const { return config && config->AddMoneyByEnter; }
  bool AddMoneyByUse() const { return config && config->AddMoneyByUse; }
  int IncomeByEnter() const;
  int IncomeByUse() const;
  void MoneyForUse(engine::Transform* from);
  void OnEnterIncome() {}
  void OnUseIncome() {}
  void TipsIncome(int) {}
  void OpenRoom();
  void SetActive();
  void SetDoor(Side doorSide, Side cameraRotate);
  void RemoveRoom();
  /// Adds the worker unless it is there (a template only so that this header need not know
  /// the workers' type; called with a `WorkerActor`).
  template <typename Worker = WorkerActor>
  void AddWorker(Worker* worker) {
    engine::Handle<WorkerActor> held(worker);
    if (worker != nullptr && std::find(Workers.begin(), Workers.end(), held) == Workers.end())
      Workers.push_back(held);
  }
  template <typename Worker = WorkerActor>
  void RemoveWorker(Worker* worker) {
    std::erase(Workers, engine::Handle<WorkerActor>(worker));
  }
  void SetBusy() override;
  void SetFree() override;
  void CleraRoom(bool ClearEventPoints);

  static void Describe(engine::Schema<RoomController>& room);

 protected:
  void DetectTransaction(int) {}
};

}  // namespace game
