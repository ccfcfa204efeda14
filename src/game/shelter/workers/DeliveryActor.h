#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "game/shelter/workers/WorkerActor.h"

namespace game {

class Carry;
class Tag;

/// A worker that brings items to the pre-points of its rooms that have run out: it fills up
/// at the item source, walks to the nearest closed pre-point that lacks items, is emptied there
/// by the point's item getter, and throws what is left into the trash can when nothing more
/// needs it. `WorkingTag` on the worker tells the source and the getters that it is ready to be
/// served. As it keeps the plain room handling, the dirty stations of its rooms count too.
class DeliveryActor : public WorkerActor {
 public:
  engine::Handle<engine::Transform> ItemsGetPoint;
  engine::Handle<engine::Transform> TrashCanPoint;
  std::shared_ptr<Tag> WorkingTag;
  engine::Handle<Carry> carry;
  bool isCollecting = false;

  void OnCreated() override;
  void OnStart() override;
  void CheckPoints() override;
  void GoToNextPoint() override;

  /// The wired "StartWorking" and "StopWorking" of this worker: they put on and take off
  /// `WorkingTag`, and leave the base's start and end of work to its own planning.
  void AddWorkingTag();
  void RemoveWorkingTag();

  static void Describe(engine::Schema<DeliveryActor>& worker);

 private:
  void GetItems();

  bool _carryHeard = false;
  engine::Task _capacityWatch;
};

}  // namespace game
