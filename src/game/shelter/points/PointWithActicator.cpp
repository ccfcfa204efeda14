/*
 * Raises the point's OnActivated each time its pad fires, without touching isInactive as
 * SetActivated would.
 */
#include "game/shelter/points/PointWithActicator.h"

namespace game {

void PointWithActicator::OnStart() {
  // An activator on the same object wins over the authored one.
  if (auto* own = object().GetComponent<NoRepActivator<engine::Transform*>>()) activator = own;
  if (auto* pad = activator.Get()) {
    pad->interact.activate.AddListener(engine::Handle<engine::Thing>(this),
                                       [this](engine::Transform*) { OnActivated.Raise(this); });
  }
}

void PointWithActicator::Describe(engine::Schema<PointWithActicator>& point) {
  point.Base<Point>().Field("activator", &PointWithActicator::activator);
}

}  // namespace game
