#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace game {

/// Shows a span of minutes as hours and minutes ("2h 15m", "45m"), as the offline income does.
class TimeTextSetter : public engine::Component {
 public:
  engine::Handle<engine::Label> timeText;

  void SetTimeText(float minutes);
  /// Whole minutes and hours only: seconds and fractions of a minute are dropped.
  static std::string MinutesToText(float minutes);

  static void Describe(engine::Schema<TimeTextSetter>& setter);
};

}  // namespace game
