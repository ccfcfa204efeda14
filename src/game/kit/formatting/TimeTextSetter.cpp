#include "game/kit/formatting/TimeTextSetter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Numbers.h"
#include "game/kit/formatting/RichTextWriter.h"

namespace game {

std::string TimeTextSetter::MinutesToText(float minutes) {
  // The remainder keeps the sign of the minutes, so a negative span reads as negative minutes.
  int m = engine::SaturatingCast<int>(std::floor(std::fmod(minutes, 60.0f)));
  int h = engine::SaturatingCast<int>(std::floor(minutes / 60.0f));
  if (h <= 0) return fmt::format("{}m", m);
  return fmt::format("{}h {}m", h, m);
}

void TimeTextSetter::SetTimeText(float minutes) {
  RichTextWriter::TryToWrite(timeText.Get(), MinutesToText(minutes));
}

void TimeTextSetter::Describe(engine::Schema<TimeTextSetter>& setter) {
  setter.Base<engine::Component>()
      .Field("timeText", &TimeTextSetter::timeText)
      .Operation("SetTimeText", &TimeTextSetter::SetTimeText);
}

}  // namespace game
