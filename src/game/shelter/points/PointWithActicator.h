#pragma once

#include "game/kit/activators/ActivatorBase.h"
#include "game/shelter/points/Point.h"

namespace game {

/// A place from which a worker serves a station: each time the activator beside it fires,
/// the point reports itself activated.
class PointWithActicator : public Point {
 public:
  engine::Handle<NoRepActivator<engine::Transform*>> activator;

  void OnStart() override;

  static void Describe(engine::Schema<PointWithActicator>& point);
};

}  // namespace game
