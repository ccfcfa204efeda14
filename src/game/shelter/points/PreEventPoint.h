#pragma once

#include "game/shelter/points/Point.h"

namespace game {

class EventActor;

/// A stop that every hobo admitted to a zone visits before its station (in practice a shelf
/// that hands it an item). It serves a hobo only while charged.
class PreEventPoint : public Point {
 public:
  bool isCharged = true;
  engine::Signal<PreEventPoint*> OnUncharged;
  engine::Signal<PreEventPoint*> OnCharged;
  /// The hobo that last visited the point; set by the zone.
  engine::Handle<EventActor> actor;

  ~PreEventPoint() override = 0;

  virtual bool IsCharged() const { return isCharged; }
  virtual void Activate(EventActor* visitor);

  static void Describe(engine::Schema<PreEventPoint>& point);
};

}  // namespace game
