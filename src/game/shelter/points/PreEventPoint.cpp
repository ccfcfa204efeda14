/*
 * Supplies the plain stop's behaviour: Activate only raises OnActivated and does not free the
 * point.
 */
#include "game/shelter/points/PreEventPoint.h"

#include "game/shelter/zones/EventActor.h"

namespace game {

// Pure virtual in the class, yet derived destructors call it, so it needs this body.
PreEventPoint::~PreEventPoint() = default;

void PreEventPoint::Activate(EventActor*) { OnActivated.Raise(this); }

void PreEventPoint::Describe(engine::Schema<PreEventPoint>& point) {
  point.Base<Point>()
      .Field("isCharged", &PreEventPoint::isCharged)
      .Field("actor", &PreEventPoint::actor)
      .Operation("IsCharged", &PreEventPoint::IsCharged)
      .Operation("Activate", &PreEventPoint::Activate);
}

}  // namespace game
