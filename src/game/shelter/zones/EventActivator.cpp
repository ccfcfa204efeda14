/*
 * Turns a filled pad into one admission by its zone. Add lets progress in only while the zone
 * could admit its head, and Check starts a single delayed CheckLater once the pad is full. That
 * asks the zone to activate, has the dispenser serve the admitted hobo, invokes the action and
 * empties the pad.
 */
#include "game/shelter/zones/EventActivator.h"

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/carry/ObjectDispenser.h"
#include "game/shelter/zones/Event.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void EventActivator::SetUp() {
  DirectedProgressActivator::SetUp();
  RefreshLabel();
}

void EventActivator::RefreshLabel() {
  engine::WorldText* label = FreeRoomsCount.Get();
  game::Event* zone = Event.Get();
  if (label == nullptr || zone == nullptr) return;
  // Two free stations out of five read "2/5".
  label->SetText(fmt::format("{}/{}", zone->FreeEventPointsCount(), zone->AllPointsCount()));
}

bool EventActivator::EventIsRedy() const {
  game::Event* zone = Event.Get();
  return zone != nullptr && zone->HaveFreeEventPoints() && zone->isFree;
}

bool EventActivator::ActivatorIsWorking() const {
  game::Event* zone = Event.Get();
  return zone != nullptr && zone->PersonStoppedInQueue() && EventIsRedy();
}

// Progress offered while nobody can be admitted is dropped, not saved up.
void EventActivator::Add(engine::Transform* target) {
  if (!ActivatorIsWorking()) return;
  DirectedProgressActivator::Add(target);
}

void EventActivator::Check(engine::Transform* target) {
  // One check at a time: ticks that arrive while it waits only add to the count.
  if (!isFull() || checkPending_) return;
  checkPending_ = true;
  static_cast<void>(CheckLater(target));
}

engine::Task EventActivator::CheckLater(engine::Handle<engine::Transform> target) {
  // The zone may change during this wait, so Activate decides afresh afterwards.
  co_await engine::RealMilliseconds(100);
  checkPending_ = false;
  activated = true;
  game::Event* zone = Event.Get();
  bool admitted = zone != nullptr && zone->Activate();
  if (!admitted && !AutoReset) co_return;  // stays full; the next allowed tick tries again
  if (admitted) {
    EventActor* hobo = zone->LastActor.Get();
    if (ObjectDispenser* giver = dispenser.Get(); giver != nullptr && hobo != nullptr) {
      // The dispenser needs its target before it is activated; the target is the Carry on the
      // hobo's own object.
      giver->Target = hobo->object().GetComponent<Carry>();
      giver->Activate();
    }
  }
  engine::Transform* filler = Player.Get() != nullptr ? Player.Get() : target.Get();
  // With `AutoReset` this point is reached even when nobody was admitted, and the pad empties all
  // the same.
  Action.Invoke(filler);
  ResetProgress();
  RefreshLabel();
}

void EventActivator::Describe(engine::Schema<EventActivator>& pad) {
  pad.Base<DirectedProgressActivator>()
      .Field("Event", &EventActivator::Event)
      .Field("dispenser", &EventActivator::dispenser)
      .Field("FreeRoomsCount", &EventActivator::FreeRoomsCount)
      .Operation("ActivatorIsWorking", &EventActivator::ActivatorIsWorking)
      .Operation("EventIsRedy", &EventActivator::EventIsRedy)
      .Operation("RefreshLabel", &EventActivator::RefreshLabel);
}

}  // namespace game
