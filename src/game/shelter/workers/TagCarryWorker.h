#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class BotNavigation;
class Carry;
class IObjectGetter;
class IObjectGiver;
class Tag;

/// One place a tag carrier delivers to: where to stand, the kind of item it takes, and the
/// getter there that takes it. Locked places are passed over.
struct CarryPoint {
  bool IsUnlocked = false;
  engine::Handle<engine::Transform> moveToPoint;
  std::shared_ptr<Tag> PointTag;
  engine::Handle<engine::Component> IObjGetterScript;

  /// The getter, taken from `IObjGetterScript` on first use.
  IObjectGetter* ObjectGetter();

  static void Describe(engine::Schema<CarryPoint>& point);

 private:
  engine::Handle<engine::Component> _objGetter;
};

/// A shuttle from one source to an ordered list of carry points, each taking one kind of item:
/// it fills up while the source can give and some open point has room, takes its load to the
/// first open point that wants one of its kinds, and throws away at the trash can what no open
/// point takes. Each carry point's getter answers to one such worker only: the last one made.
class TagCarryWorker : public engine::Component {
 public:
  engine::Handle<engine::Transform> DockPoint;
  std::vector<CarryPoint> carryPoints;
  engine::Handle<engine::Transform> ItemsGetPoint;
  engine::Handle<engine::Component> ItemsGetLogic;
  engine::Handle<engine::Transform> trashCanPoint;
  engine::Handle<engine::Component> trashCanLogic;
  engine::Handle<Carry> carry;
  bool isCollecting = false;
  bool isGiving = false;
  engine::Handle<BotNavigation> navigation;

  bool isBusy() const { return _isBusy; }
  engine::Animator* Animator();
  /// The point last chosen for delivery; none until the first choice.
  CarryPoint* currentCarryPoint();

  void OnCreated() override;
  void OnStart() override;

  void GoToNextPoint();
  bool IsAnyPointAvailable();
  void StopGiving();
  void UnlockCarryPoint(int Index);
  void LockCarryPoint(int Index);

  static void Describe(engine::Schema<TagCarryWorker>& shuttle);

 private:
  IObjectGiver* Source() const;
  CarryPoint* NextAvailablePoint();
  void GetItems();
  void RemoveItems();
  void StuckCheck();

  engine::Handle<engine::Component> _itemsGetLogic;
  engine::Handle<engine::Animator> _animator;
  bool _isBusy = false;
  int _currentCarryPoint = -1;
  engine::Task _capacityWatch;
};

}  // namespace game
