#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/shelter/points/IBusy.h"

namespace game {

/// A place where one bot stands: a queue place, a station, a stop before a station, a place
/// from which a worker serves a station. It is free or held, and open or closed, and tells
/// its listeners of every change: zones admit hobos on them and workers re-plan.
class Point : public engine::Component, public IBusy {
 public:
  /// Where a bot stands or looks; the point itself unless authored.
  engine::Handle<engine::Transform> target;
  bool isFree = true;
  bool isInactive = false;
  engine::Signal<Point*> OnBusy;
  engine::Signal<Point*> OnFree;
  engine::Signal<Point*> OnActivated;
  engine::Signal<Point*> OnDisactivated;
  /// The bot that took the point, when it was named; freeing the point leaves it.
  engine::Handle<engine::Object> OcupitedBy;

  void OnCreated() override;

  void SetBusy() final;
  void SetBusy(engine::Object* occupant);
  void SetFree() override;
  virtual void SetActivated();
  virtual void SetDisactivated();
  /// The point lies in the main camera's view, in front of it.
  bool isInCamera() const;

  static void Describe(engine::Schema<Point>& point);
};

}  // namespace game
