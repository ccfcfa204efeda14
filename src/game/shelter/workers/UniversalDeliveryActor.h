#pragma once

#include "engine/core/Signal.h"
#include "game/shelter/workers/Shuttle.h"

namespace game {

/// A shuttle between one source that hands out objects and one sink that takes them: it fills
/// up at the source while the source can give, empties itself at the sink while the sink has
/// room, and otherwise waits at its dock. Without a put point it never fills up. The objects
/// move by the two ends' own components; the shuttle only walks and reacts to its carry.
class UniversalDeliveryActor : public GivingShuttle {
 public:
  engine::Handle<engine::Transform> ItemsGetPoint;
  engine::Handle<engine::Transform> ItemPutPoint;
  engine::InterfaceHandle<IObjectGetter> ItemPutLogic;

  void OnCreated() override;
  void OnStart() override;
  void GoToNextPoint() override;

  static void Describe(engine::Schema<UniversalDeliveryActor>& shuttle);

 private:
  IObjectGetter* Sink() const;
  void RemoveItems();
  /// While it waits with a load, room at the sink sends it on; heard once however often it plans.
  void WakeWhenSinkHasRoom();
  void StopWaitingForSink();

  engine::InterfaceHandle<IObjectGetter> _itemPutLogic;
  engine::Connection _sinkWake;
};

}  // namespace game
