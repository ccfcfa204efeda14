#pragma once

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class BotNavigation;
class Carry;
class IObjectGetter;
class IObjectGiver;

/// A shuttle between one source that hands out objects and one sink that takes them: it fills
/// up at the source while the source can give, empties itself at the sink while the sink has
/// room, and otherwise waits at its dock. Without a put point it never fills up. The objects
/// move by the two ends' own components; the shuttle only walks and reacts to its carry.
class UniversalDeliveryActor : public engine::Component {
 public:
  engine::Handle<engine::Transform> DockPoint;
  engine::Handle<engine::Transform> ItemsGetPoint;
  engine::Handle<engine::Component> ItemsGetLogic;
  engine::Handle<engine::Transform> ItemPutPoint;
  engine::Handle<engine::Component> ItemPutLogic;
  engine::Handle<Carry> carry;
  bool isCollecting = false;
  bool isGiving = false;
  engine::Handle<BotNavigation> navigation;

  bool isBusy() const { return _isBusy; }
  engine::Animator* Animator();

  void OnCreated() override;
  void OnStart() override;

  void GoToNextPoint();
  void StopGiving();

  static void Describe(engine::Schema<UniversalDeliveryActor>& shuttle);

 private:
  IObjectGiver* Source() const;
  IObjectGetter* Sink() const;
  void GetItems();
  void RemoveItems();
  void WakeWhenSinkHasRoom();
  void StopWaitingForSink();

  engine::Handle<engine::Component> _itemsGetLogic;
  engine::Handle<engine::Component> _itemPutLogic;
  engine::Handle<engine::Animator> _animator;
  bool _isBusy = false;
  engine::Connection _sinkWake;
  engine::Task _capacityWatch;
};

}  // namespace game
