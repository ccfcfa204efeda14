#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/async/Ease.h"
#include "engine/async/TweenHandle.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/kit/helpers/TweenValues.h"

namespace game {

enum class PathType { Linear = 0, CatmullRom = 1 };
constexpr auto EnumNames(PathType) { return std::array<std::string_view, 2>{"Linear", "CatmullRom"}; }

/// Moves its object through a row of waypoints in a given time, along straight lines or a
/// smooth curve through every point, at an even speed. With `relative` the waypoints are
/// offsets from where the object stands when the move begins. The curve starts where the
/// object is.
class PathTween : public engine::Component {
 public:
  std::vector<engine::Vec3> waypoints;
  float duration = 1;
  PathType pathType = PathType::Linear;
  bool relative = false;
  engine::Ease ease = engine::Ease::Linear;
  engine::EventList<> OnComplete;

  /// Starts the move from the object's position; a move already running is killed first.
  engine::TweenHandle DOPlayForward();
  void Play() { static_cast<void>(DOPlayForward()); }
  /// Stops the move where it is, without completing it.
  void DOKill();
  void SetWaypoints(std::vector<engine::Vec3> points) { waypoints = std::move(points); }
  void SetDuration(float seconds) { duration = seconds; }
  void SetPathType(PathType type) { pathType = type; }
  bool IsPlaying() const { return tween_.IsActive(); }
  engine::TweenHandle tween() const { return tween_; }

  /// The point at `t` (0..1 of the length) of the path through `points`.
  static engine::Vec3 PointAt(const std::vector<engine::Vec3>& points, PathType type, float t);

  static void Describe(engine::Schema<PathTween>& path);

 private:
  engine::TweenHandle tween_;
};

}  // namespace game
