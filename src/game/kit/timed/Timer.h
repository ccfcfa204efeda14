#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

/// One scripted moment of a debugging `Timer`: at `Sec` game seconds since the run began.
struct TimePoint {
  float Sec = 0;
  std::string Message;
  engine::EventList<> Action;
  bool used = false;

  static void Describe(engine::Schema<TimePoint>& point) {
    point.Field("Sec", &TimePoint::Sec)
        .Field("Message", &TimePoint::Message)
        .Field("Action", &TimePoint::Action);
  }
};

/// Runs authored calls at fixed moments of the run, for trying scenes out. The moments count
/// from the start of the run, so a scene loaded later runs every past point on its first frame.
class Timer : public engine::Component {
 public:
  std::vector<TimePoint> TimePoints;

  void Frame(float dt);

  static void Describe(engine::Schema<Timer>& timer) {
    timer.Base<engine::Component>().Field("TimePoints", &Timer::TimePoints);
  }
};

}  // namespace game
