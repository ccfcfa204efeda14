#pragma once

namespace game {

/// What a pausing popup needs of the idle guard: stop game time while it is open, and start it
/// again when it closes. The idle guard serves it; pauses are neither counted nor nested.
class IPopupPause {
 public:
  virtual ~IPopupPause() = default;
  /// Sets the idle flag and the time scale to 0.
  virtual void ActivateAfk() = 0;
  /// Sets the time scale back to 1, clears the idle flag and restarts the idle clock.
  virtual void DeactivateAfk() = 0;
};

}  // namespace game
