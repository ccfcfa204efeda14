#pragma once

#include "game/shelter/points/PreEventPoint.h"

namespace game {

class StackManager;

/// A shelf before a station: a visiting hobo drops what it holds and takes one item of the
/// stack. Charged while the stack holds an item; reports every item put back on it.
class ObjectDispenserPreEventPoint : public PreEventPoint {
 public:
  engine::Handle<game::StackManager> StackManager;

  void OnCreated() override;
  bool IsCharged() const override;
  void Activate(EventActor* visitor) override;
  bool isFull() const;

  static void Describe(engine::Schema<ObjectDispenserPreEventPoint>& point);
};

}  // namespace game
