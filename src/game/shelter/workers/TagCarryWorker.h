#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shelter/workers/Shuttle.h"

namespace game {

class Tag;

/// One place a tag carrier delivers to: where to stand, the kind of item it takes, and the
/// getter there that takes it. Locked places are passed over.
struct CarryPoint {
  bool IsUnlocked = false;
  engine::Handle<engine::Transform> moveToPoint;
  std::shared_ptr<Tag> PointTag;
  engine::InterfaceHandle<IObjectGetter> IObjGetterScript;

  /// The getter, taken from `IObjGetterScript` on first use.
  IObjectGetter* ObjectGetter();

  static void Describe(engine::Schema<CarryPoint>& point);

 private:
  engine::InterfaceHandle<IObjectGetter> _objGetter;
};

/// A shuttle from one source to an ordered list of carry points, each taking one kind of item:
/// it fills up while the source can give and some open point has room, takes its load to the
/// first open point that wants one of its kinds, and throws away at the trash can what no open
/// point takes. Each carry point's getter answers to one such worker only: the last one made.
class TagCarryWorker : public GivingShuttle {
 public:
  std::vector<CarryPoint> carryPoints;
  engine::Handle<engine::Transform> ItemsGetPoint;
  engine::Handle<engine::Transform> trashCanPoint;
  engine::InterfaceHandle<IObjectGetter> trashCanLogic;

  /// The point last chosen for delivery; none until the first choice.
  CarryPoint* currentCarryPoint();

  void OnCreated() override;
  void OnStart() override;
  void GoToNextPoint() override;

  bool IsAnyPointAvailable();
  void UnlockCarryPoint(int Index);
  void LockCarryPoint(int Index);

  static void Describe(engine::Schema<TagCarryWorker>& shuttle);

 private:
  CarryPoint* NextAvailablePoint();
  void RemoveItems();
  void StuckCheck();

  int _currentCarryPoint = -1;
};

}  // namespace game
