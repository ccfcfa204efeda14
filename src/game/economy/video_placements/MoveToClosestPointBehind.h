#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/scene/EventList.h"
#include "game/economy/video_placements/MoveToClosestPointBehindConfig.h"
#include "game/economy/video_placements/ShowObject.h"
#include "game/framework/core/BaseController.h"

namespace game {

class IPlacePoint;

/// The object a mover places and the part that shows it.
struct MovePair {
  engine::Handle<engine::Object> MovableObject;
  engine::Handle<ShowObject> ShowPart;

  static void Describe(engine::Schema<MovePair>& pair);
};

/// Places a pick-up on the free point nearest behind the player that is farther away than a
/// set distance, after a short delay, so that an offer turns up in the corridor the player has
/// just walked through. Once shown, the pick-up stays until the player has gone that far from
/// it again. Locked, it shows nothing.
class MoveToClosestPointBehind : public BaseController<MoveToClosestPointBehindConfig> {
 public:
  engine::Handle<engine::Transform> target;
  MovePair moveAndShowPair;
  /// Objects that carry a place point.
  std::vector<engine::Handle<engine::Object>> points;
  engine::EventList<engine::Transform*> OnShow;
  bool isLocked = false;
  engine::Handle<engine::Object> currentPoint;
  engine::Handle<engine::Object> newPoint;
  bool isLastPointWasRepeated = false;

  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool locked) { isLocked = locked; }

  void Show();
  void Hide();
  void FindNewPoint();
  bool IsFarEnough();
  void AddPoint(engine::Object* point);
  void SetMovePair(ShowObject* showPart, engine::Object* movable);
  void SetIShowPart(ShowObject* showPart);
  bool GetIsLastPointWasRepeated() const { return isLastPointWasRepeated; }
  void ShowWithPreviousPoint() {}

  /// The place point among an object's components, or nullptr.
  static IPlacePoint* PointOf(engine::Object* object);

  void OnStart() override;
  static void Describe(engine::Schema<MoveToClosestPointBehind>& mover);

 private:
  const MoveToClosestPointBehindConfig& Settings();
  void SetupPoints();
  void FreeAndHideCurrentPoint();
  engine::Routine DelayThenShow(engine::Handle<engine::Object> point);

  engine::Routine delayedShow_;
  std::shared_ptr<MoveToClosestPointBehindConfig> defaults_;
};

}  // namespace game
