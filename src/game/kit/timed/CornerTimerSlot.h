#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/kit/timed/UI_CornerTimer.h"

namespace game {

class CornerTimersFeature;

/// The corner timer of a countdown display: the one set in the scene, or one the display had
/// the corner panel make from "CornerTimer_" + its name (at most one per display), which only
/// the display removes again.
struct CornerTimerSlot {
  engine::Handle<UI_CornerTimer> CornerTimer;
  std::string cornerTimerName;
  bool isTimerSpawned = false;

  /// Asks the panel for the named corner timer when the name has at least two characters and
  /// none was made yet.
  void Spawn(CornerTimersFeature* panel, const std::string& owner);
  /// Destroys the corner timer made for this display, if any.
  void DestroySpawned();
  UI_CornerTimer* Get() const { return CornerTimer.Get(); }
};

}  // namespace game
