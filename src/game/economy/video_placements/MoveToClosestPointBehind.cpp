/*
 * Chooses a place behind a watched target, reserves it, and after a delay moves an object there
 * and shows its visual part. OnStart may first narrow the list of points by the configured
 * indexes. Show then gives up the current point if the target is far enough from it, takes
 * newPoint and starts DelayThenShow. Points are kept as object handles and resolved to their
 * IPlacePoint through PointOf at each use, so an object without that component counts as no point.
 */
#include "game/economy/video_placements/MoveToClosestPointBehind.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "game/economy/video_placements/IPlacePoint.h"
#include "game/kit/helpers/PositionsCalculator.h"

namespace game {

void MovePair::Describe(engine::Schema<MovePair>& pair) {
  pair.Field("MovableObject", &MovePair::MovableObject).Field("ShowPart", &MovePair::ShowPart);
}

// Returns the first component that implements the interface. The pointer is borrowed from the
// object, so it should not be kept across a wait.
IPlacePoint* MoveToClosestPointBehind::PointOf(engine::Object* object) {
  if (object == nullptr) return nullptr;
  for (const auto& component : object->components()) {
    if (auto* point = dynamic_cast<IPlacePoint*>(component.get())) return point;
  }
  return nullptr;
}

// The defaults are made on first need and then kept, so the returned reference stays valid after
// the call. A config assigned later takes over, as it is tested first.
const MoveToClosestPointBehindConfig& MoveToClosestPointBehind::Settings() {
  if (config) return *config;
  if (!defaults_) defaults_ = std::make_shared<MoveToClosestPointBehindConfig>();
  return *defaults_;
}

void MoveToClosestPointBehind::OnStart() { SetupPoints(); }

// Rebuilds the list in the order of the indexes: with four points, indexes 2, 0 and 9 keep the
// third point, then the first, and skip 9. An empty list of points or indexes leaves the points
// untouched, but if no index is valid the list ends up empty.
void MoveToClosestPointBehind::SetupPoints() {
  if (!config) engine::Log::Warning("config is null, using default values");
  const MoveToClosestPointBehindConfig& settings = Settings();
  if (!settings.filterPoints) return;
  if (points.empty()) {
    engine::Log::Warning("SetupPoints: Points list is null or empty.");
    return;
  }
  std::vector<int> indexes = settings.PointsIndexes();
  if (indexes.empty()) {
    engine::Log::Warning("SetupPoints: Indexes list is null or empty.");
    return;
  }
  std::vector<engine::Handle<engine::Object>> kept;
  for (int index : indexes) {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) {
      engine::Log::Warning("SetupPoints: Index {0} is out of bounds (points count: {1}). Skipping.", index,
                           points.size());
      continue;
    }
    kept.push_back(points[static_cast<size_t>(index)]);
  }
  if (kept.empty()) engine::Log::Warning("SetupPoints: No valid points were added.");
  points = std::move(kept);
}

// Picks the nearest free, active place that is behind the target and farther away than
// distanceToShow. With a distance of 5 and places at 3, 7 and 12, the 3 is refused and 7 wins.
// newPoint is cleared first, so it stays empty when nothing fits.
void MoveToClosestPointBehind::FindNewPoint() {
  newPoint = nullptr;
  engine::Transform* watched = target.Get();
  if (watched == nullptr) return;
  const float distance = Settings().distanceToShow;
  float best = 0;
  for (const auto& candidate : points) {
    IPlacePoint* point = PointOf(candidate.Get());
    if (point == nullptr || point->PlaceIsInactive() || !point->PlaceIsFree()) continue;
    engine::Transform* place = point->PlaceTarget();
    if (place == nullptr || !PositionsCalculator::IsBehindTarget(*watched, *place)) continue;
    float away = glm::distance(watched->position(), place->position());
    if (away <= distance) continue;
    // The first match is taken whatever its distance, since best starts at 0. On a tie the earlier
    // point in the list stays.
    if (newPoint.IsEmpty() || away < best) {
      newPoint = candidate;
      best = away;
    }
  }
}

// A missing point, target or place counts as far enough, so Show is not held back by something it
// cannot measure.
bool MoveToClosestPointBehind::IsFarEnough() {
  IPlacePoint* point = PointOf(currentPoint.Get());
  if (point == nullptr) return true;
  engine::Transform* watched = target.Get();
  engine::Transform* place = point->PlaceTarget();
  if (watched == nullptr || place == nullptr) return true;
  return glm::distance(watched->position(), place->position()) >= Settings().distanceToShow;
}

void MoveToClosestPointBehind::FreeAndHideCurrentPoint() {
  if (IPlacePoint* point = PointOf(currentPoint.Get())) point->SetFree();
  if (ShowObject* part = moveAndShowPair.ShowPart.Get()) part->Hide();
  currentPoint = nullptr;
}

void MoveToClosestPointBehind::Show() {
  if (isLocked) return;
  if (PointOf(currentPoint.Get()) != nullptr) {
    // While the target is still near the current point, the object stays where it is and the call
    // has no effect.
    if (!IsFarEnough()) return;
    FreeAndHideCurrentPoint();
  }
  if (PointOf(newPoint.Get()) == nullptr) FindNewPoint();
  IPlacePoint* point = PointOf(newPoint.Get());
  if (point == nullptr) {
    engine::Log::Info("No points are behind the target.");
    return;
  }
  currentPoint = newPoint;
  // The place is taken before the delay, so it is already reserved while the object waits to
  // appear.
  point->TakePlace();
  delayedShow_ = DelayThenShow(currentPoint);
}

// The handle is passed by value, so the routine keeps its own copy across the wait. The point is
// resolved only afterwards, and if it is gone nothing is shown.
engine::Routine MoveToClosestPointBehind::DelayThenShow(engine::Handle<engine::Object> chosen) {
  co_await engine::GameSeconds(Settings().postponeShowTime);
  IPlacePoint* point = PointOf(chosen.Get());
  engine::Transform* place = point != nullptr ? point->PlaceTarget() : nullptr;
  if (place == nullptr) co_return;
  // Listeners are told of the place before the object moves there, and the part is shown last, so
  // it does not appear at the old position.
  OnShow.Invoke(place);
  if (engine::Object* movable = moveAndShowPair.MovableObject.Get())
    movable->transform().SetPosition(place->position());
  if (ShowObject* part = moveAndShowPair.ShowPart.Get()) part->Show();
}

// Unlike FreeAndHideCurrentPoint, this keeps currentPoint, so the next Show still measures the
// target's distance from it.
void MoveToClosestPointBehind::Hide() {
  if (IPlacePoint* point = PointOf(currentPoint.Get())) point->SetFree();
  if (ShowObject* part = moveAndShowPair.ShowPart.Get()) part->Hide();
}

// The index filter runs at start, so points added later are candidates whatever the configured
// indexes say.
void MoveToClosestPointBehind::AddPoint(engine::Object* point) {
  if (point != nullptr) points.emplace_back(point);
}

void MoveToClosestPointBehind::SetMovePair(ShowObject* showPart, engine::Object* movable) {
  moveAndShowPair.ShowPart = showPart;
  moveAndShowPair.MovableObject = movable;
}

void MoveToClosestPointBehind::SetIShowPart(ShowObject* showPart) { moveAndShowPair.ShowPart = showPart; }

void MoveToClosestPointBehind::Describe(engine::Schema<MoveToClosestPointBehind>& mover) {
  mover.Base<BaseController<MoveToClosestPointBehindConfig>>()
      .Field("target", &MoveToClosestPointBehind::target)
      .Field("moveAndShowPair", &MoveToClosestPointBehind::moveAndShowPair)
      .Field("points", &MoveToClosestPointBehind::points)
      .Field("OnShow", &MoveToClosestPointBehind::OnShow)
      .Field("isLocked", &MoveToClosestPointBehind::isLocked)
      .Operation("Show", &MoveToClosestPointBehind::Show)
      .Operation("Hide", &MoveToClosestPointBehind::Hide)
      .Operation("FindNewPoint", &MoveToClosestPointBehind::FindNewPoint)
      .Operation("IsFarEnough", &MoveToClosestPointBehind::IsFarEnough)
      .Operation("AddPoint", &MoveToClosestPointBehind::AddPoint)
      .Operation("SetIShowPart", &MoveToClosestPointBehind::SetIShowPart)
      .Operation("SetIsLocked", &MoveToClosestPointBehind::SetIsLocked)
      .Operation("GetIsLastPointWasRepeated", &MoveToClosestPointBehind::GetIsLastPointWasRepeated)
      .Operation("ShowWithPreviousPoint", &MoveToClosestPointBehind::ShowWithPreviousPoint);
}

}  // namespace game
