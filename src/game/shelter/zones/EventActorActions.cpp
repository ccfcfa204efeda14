/*
 * Passes errands wired in a scene on to the hobo they are called with, through its navigation or
 * its Carry. A null hobo, or one without the component needed, is ignored.
 */
#include "game/shelter/zones/EventActorActions.h"

#include "game/economy/carry/Carry.h"
#include "game/shelter/bots/BotNavigation.h"
#include "game/shelter/zones/EventActor.h"

namespace game {

void EventActorActions::GoToPoint(EventActor* actor) {
  if (actor == nullptr) return;
  // Every hobo sent by this component goes to the same `TargetPoint`, read at the time of the
  // call.
  if (BotNavigation* navigation = actor->Navigation()) navigation->GoTo(TargetPoint.Get());
}

void EventActorActions::GoToExit(EventActor* actor) {
  if (actor == nullptr) return;
  if (BotNavigation* navigation = actor->Navigation()) navigation->GoToExit();
}

void EventActorActions::ClearCary(EventActor* actor) {
  if (actor == nullptr) return;
  if (Carry* carry = actor->object().GetComponent<Carry>()) carry->Clear();
}

void EventActorActions::Describe(engine::Schema<EventActorActions>& actions) {
  actions.Base<engine::Component>()
      .Field("TargetPoint", &EventActorActions::TargetPoint)
      .Operation("GoToPoint", &EventActorActions::GoToPoint)
      .Operation("GoToExit", &EventActorActions::GoToExit)
      .Operation("ClearCary", &EventActorActions::ClearCary);
}

}  // namespace game
