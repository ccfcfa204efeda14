#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "game/shelter/workers/WorkerActor.h"

namespace game {

class Carry;
class ObjectDispenserPreEventPoint;

/// A worker that keeps the stacked shelves before the stations of its rooms topped up: it
/// fills up at the storage, stands at the nearest shelf that has run out while the shelf's
/// stack takes items from its carry, and goes back to the storage once empty. A full shelf
/// sends it to its dock with its load until a hobo takes an item from that shelf.
class SupplierWorker : public WorkerActor {
 public:
  engine::Handle<engine::Transform> StoragePoint;
  std::vector<engine::Handle<ObjectDispenserPreEventPoint>> objectsToDelivery;
  engine::Handle<Carry> carry;
  bool isCollecting = false;
  bool isGiving = false;

  void OnCreated() override;
  void OnStart() override;
  void AddToList(Point* point) override;
  void GoToNextPoint() override;
  void RemoveRoom(RoomController* Room) override;
  void AddRoom(RoomController* Room) override;
  Point* FindNextPoint() override;
  void StartWorking() override;
  void StopWorking() override;
  void StopGiving();

  static void Describe(engine::Schema<SupplierWorker>& worker);

 private:
  void ListenForRunningOut(ObjectDispenserPreEventPoint& shelf);
  void CollectItems();
  void RemoveItems();

  bool _carryHeard = false;
  engine::Task _capacityWatch;
};

}  // namespace game
