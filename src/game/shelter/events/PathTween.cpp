/*
 * Moves an object along its waypoints with a single tween running from 0 to 1. DOPlayForward fixes
 * the list of points when it starts, and on each update PointAt turns the tween's value into a
 * position, straight or curved. DOKill stops the running tween and is also the first step of a new
 * play.
 */
#include "game/shelter/events/PathTween.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
engine::Vec3 CatmullRom(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

engine::Vec3 PathTween::PointAt(const std::vector<engine::Vec3>& points, PathType type, float t) {
  if (points.empty()) return engine::Vec3(0);
  if (points.size() == 1) return points.front();
  // Even speed: the straight lengths of the segments share out the time.
  std::vector<float> lengths;
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    lengths.push_back(glm::length(points[i] - points[i - 1]));
    total += lengths.back();
  }
  float along = std::clamp(t, 0.0f, 1.0f) * total;
  size_t segment = 0;
  // Finds the segment by distance. With lengths 3 and 1, t = 0.9 gives 3.6, so segment 1 at 0.6.
  // The last segment is not left, even if rounding overshoots.
  while (segment + 1 < lengths.size() && along > lengths[segment]) {
    along -= lengths[segment];
    ++segment;
  }
  // A segment of no length counts as finished, which avoids dividing by zero.
  float local = lengths[segment] > 0 ? std::clamp(along / lengths[segment], 0.0f, 1.0f) : 1.0f;
  engine::Vec3 a = points[segment];
  engine::Vec3 b = points[segment + 1];
  if (type == PathType::Linear) return a + (b - a) * local;
  // The ends have no outer neighbour, so one is made by extending the segment in a straight line.
  engine::Vec3 before = segment > 0 ? points[segment - 1] : a - (b - a);
  engine::Vec3 after = segment + 2 < points.size() ? points[segment + 2] : b + (b - a);
  return CatmullRom(before, a, b, after, local);
}

engine::TweenHandle PathTween::DOPlayForward() {
  // Two tweens would otherwise both set this object's position.
  DOKill();
  engine::Vec3 start = transform().position();
  std::vector<engine::Vec3> points{start};
  // Relative points are offsets from the start, not from the previous point: from x = 1, offsets 2
  // and 5 lead to 3 and 6.
  for (engine::Vec3 point : waypoints) points.push_back(relative ? start + point : point);
  engine::Handle<engine::Transform> moved(&transform());
  PathType type = pathType;
  tween_ = engine::Tween::Float(transform(), 0.0f, 1.0f, std::max(duration, 0.0f),
                                [moved, points, type](float t) {
                                  if (engine::Transform* target = moved.Get())
                                    target->SetPosition(PointAt(points, type, t));
                                })
               .Eased(ease)
               .OnComplete([this] { OnComplete.Invoke(); });
  return tween_;
}

void PathTween::DOKill() {
  tween_.Kill();
  tween_ = {};
}

void PathTween::Describe(engine::Schema<PathTween>& path) {
  path.Base<engine::Component>()
      .Field("waypoints", &PathTween::waypoints)
      .Field("duration", &PathTween::duration)
      .Field("pathType", &PathTween::pathType)
      .Field("relative", &PathTween::relative)
      .Field("ease", &PathTween::ease)
      .Field("OnComplete", &PathTween::OnComplete)
      .Operation("Play", &PathTween::Play)
      .Operation("DOKill", &PathTween::DOKill)
      .Operation("SetDuration", &PathTween::SetDuration);
}

}  // namespace game
