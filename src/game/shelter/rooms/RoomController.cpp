/*
 * Handles a room from opening to removal. OnCreated makes it the parent of its stations and
 * listens for the end of their use, which pays into the money stack through MoneyForUse. OpenRoom
 * shows the room and, unless ActivateAfterAnimation is set, joins it to its zone through
 * SetActive; otherwise SetActive has to be called separately. RemoveRoom cuts the ties to
 * stations, stops and zone.
 */
#include "game/shelter/rooms/RoomController.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/kit/actions/Work.h"
#include "game/kit/camera/CameraManager.h"
#include "game/shelter/points/EventPoint.h"
#include "game/shelter/points/PreEventPoint.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void RoomController::OnCreated() {
  // Only logged: the room still works, but both of its incomes are 0.
  if (!config) engine::Log::Error("[RoomController] \"{}\" has no income configuration", object().name);
  for (const auto& entry : EventPoints) {
    EventPoint* station = entry.Get();
    if (station == nullptr) continue;
    station->ParentRoom = this;
    station->EndAction.AddListener(engine::Handle<engine::Thing>(this),
                                   [this](engine::Transform* from) { MoneyForUse(from); });
  }
  for (const auto& point : PbPoints) {
    if (Point* live = point.Get()) live->SetActivated();
  }
  for (size_t i = 0; i < actions.size(); ++i) actions[i].Activate();
}

int RoomController::IncomeByEnter() const { return config ? config->EnterIncome(Level, variation) : 0; }

int RoomController::IncomeByUse() const { return config ? config->UseIncome(Level, variation) : 0; }

// The income is worked out at each payment, so a changed Level or variation counts from the next
// use. Without a source transform the money is added directly.
void RoomController::MoneyForUse(engine::Transform* from) {
  game::MoneyStack* stack = MoneyStack.Get();
  if (!AddMoneyByUse() || stack == nullptr) return;
  if (from != nullptr) {
    stack->AddFromPoint(from, IncomeByUse());
  } else {
    stack->Add(IncomeByUse());
  }
}

// The object is activated before OnOpen is raised, so listeners find the room already showing. The
// walls are only switched off, not destroyed.
void RoomController::OpenRoom() {
  object().SetActive(true);
  for (const auto& wall : DestroyableWalls) {
    if (engine::Object* live = wall.Get()) live->SetActive(false);
  }
  if (!ActivateAfterAnimation) SetActive();
  OnOpen.Invoke();
}

// The first room to join marks the zone as opened, before it is added. A room without a zone does
// nothing here.
void RoomController::SetActive() {
  game::Event* zone = Event.Get();
  if (zone == nullptr) return;
  if (!zone->isOpened) zone->isOpened = true;
  zone->AddRoom(this);
}

// Everything is first put back to four walls and no doors, so repeated calls leave a single
// opening: left after right hides the right door, restores its wall and then swaps the left pair.
// The camera is rewired only for left or right; with up or down the trigger keeps the listeners it
// had.
void RoomController::SetDoor(Side doorSide, Side cameraRotate) {
  auto show = [](const engine::Handle<engine::Object>& part, bool shown) {
    if (engine::Object* live = part.Get()) live->SetActive(shown);
  };
  for (const auto* door : {&UpDoor, &LeftDoor, &RightDoor, &DownDoor}) show(*door, false);
  for (const auto* wall : {&UpWall, &LeftWall, &RightWall, &DownWall}) show(*wall, true);
  switch (doorSide) {
    case Side::left:
      show(LeftDoor, true), show(LeftWall, false);
      break;
    case Side::right:
      show(RightDoor, true), show(RightWall, false);
      break;
    case Side::up:
      show(UpDoor, true), show(UpWall, false);
      break;
    case Side::down:
      show(DownDoor, true), show(DownWall, false);
      break;
  }
  Work* trigger = roomEnterTrigger.Get();
  if (trigger == nullptr || (cameraRotate != Side::left && cameraRotate != Side::right)) return;
  bool turnLeft = cameraRotate == Side::left;
  engine::Handle<engine::Thing> self(this);
  // Old listeners go first, or a second call would leave both the earlier and the new turn on the
  // trigger. This drops every listener of the action, including those added elsewhere.
  trigger->ActionA.RemoveAllListeners();
  trigger->ActionA.AddListener(self, [this, turnLeft](engine::Transform*) {
    if (CameraManager* camera = CameraManager::Instance(world()))
      turnLeft ? camera->CameraLeft() : camera->CameraRight();
  });
  trigger->ActionA.AddListener(self, [turnLeft](engine::Transform*) {
    engine::Log::Warning("{}", turnLeft ? "QWERTYUIO" : "ZXCVBNM<>");
  });
  // ActionC is the counterpart that brings the camera back to normal, whichever way ActionA turned
  // it.
  trigger->ActionC.RemoveAllListeners();
  trigger->ActionC.AddListener(self, [this](engine::Transform*) {
    if (CameraManager* camera = CameraManager::Instance(world())) camera->CameraNormal();
  });
}

// Stations are handled first because they fill the served list that the stops are checked against.
// A hobo named by both a station and a stop goes with the room; one named only by a stop is merely
// forgotten there. The room's own object is not destroyed here.
void RoomController::RemoveRoom() {
  std::vector<engine::Handle<EventActor>> served;
  for (const auto& entry : EventPoints) {
    EventPoint* station = entry.Get();
    if (station == nullptr) continue;
    station->ParentRoom = nullptr;
    if (EventActor* hobo = station->actor.Get()) {
      served.emplace_back(hobo);
      world().Destroy(hobo->object());
    }
    station->actor = nullptr;
  }
  for (const auto& entry : PreEventPoints) {
    PreEventPoint* stop = entry.Get();
    if (stop == nullptr) continue;
    // The last visitor may have moved on to another zone long ago: only a hobo that this
    // room still serves goes with it.
    if (EventActor* hobo = stop->actor.Get();
        hobo != nullptr && std::find(served.begin(), served.end(), stop->actor) != served.end()) {
      world().Destroy(hobo->object());
    }
    stop->actor = nullptr;
  }
  // The zone lets go of the room last, once no station or stop names an actor any more.
  if (game::Event* zone = Event.Get()) zone->RemoveRoom(this);
}

// The flag changes before the event, so listeners read the new state. A repeated call raises the
// event again, and SetFree works the same way.
void RoomController::SetBusy() {
  isBusy = true;
  OnBusy.Raise();
}

void RoomController::SetFree() {
  isBusy = false;
  OnFree.Raise();
}

// The argument is only handed on: ForceClear runs on each live station with false as well.
void RoomController::CleraRoom(bool ClearEventPoints) {
  for (const auto& entry : EventPoints) {
    if (EventPoint* station = entry.Get()) station->ForceClear(ClearEventPoints);
  }
}

// The strings are written separately from the C++ names, so renaming a member does not rename the
// entry that content refers to.
void RoomController::Describe(engine::Schema<RoomController>& room) {
  using Self = RoomController;
  room.Base<BaseController<RoomIncomeConfig>>()
      .Field("Level", &Self::Level)
      .Field("variation", &Self::variation)
      .Field("Event", &Self::Event)
      .Field("EventPoints", &Self::EventPoints)
      .Field("PbPoints", &Self::PbPoints)
      .Field("actions", &Self::actions)
      .Field("PreEventPoints", &Self::PreEventPoints)
      .Field("DestroyableWalls", &Self::DestroyableWalls)
      .Field("ActivateAfterAnimation", &Self::ActivateAfterAnimation)
      .Field("OnOpen", &Self::OnOpen)
      .Field("roomEnterTrigger", &Self::roomEnterTrigger)
      .Field("CameraPoint", &Self::CameraPoint)
      .Field("isBusy", &Self::isBusy)
      .Field("MoneyStack", &Self::MoneyStack)
      .Field("UpDoor", &Self::UpDoor)
      .Field("UpWall", &Self::UpWall)
      .Field("LeftDoor", &Self::LeftDoor)
      .Field("LeftWall", &Self::LeftWall)
      .Field("RightDoor", &Self::RightDoor)
      .Field("RightWall", &Self::RightWall)
      .Field("DownDoor", &Self::DownDoor)
      .Field("DownWall", &Self::DownWall)
      .Operation("AddMoneyByEnter", &Self::AddMoneyByEnter)
      .Operation("AddMoneyByUse", &Self::AddMoneyByUse)
      .Operation("IncomeByEnter", &Self::IncomeByEnter)
      .Operation("IncomeByUse", &Self::IncomeByUse)
      .Operation("MoneyForUse", &Self::MoneyForUse)
      .Operation("OnEnterIncome", &Self::OnEnterIncome)
      .Operation("OnUseIncome", &Self::OnUseIncome)
      .Operation("TipsIncome", &Self::TipsIncome)
      .Operation("OpenRoom", &Self::OpenRoom)
      .Operation("SetActive", &Self::SetActive)
      .Operation("RemoveRoom", &Self::RemoveRoom)
      .Operation("SetBusy", &Self::SetBusy)
      .Operation("SetFree", &Self::SetFree)
      .Operation("CleraRoom", &Self::CleraRoom);
}

}  // namespace game
