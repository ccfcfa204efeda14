#pragma once

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// What the timed activators and countdowns read of a rewarded-video offer: how long the bonus
/// it grants runs now, and its base timer length. The offer configuration of the economy
/// derives from this, so content can pass an offer to `Activate` and `TimerToZero`.
class ITimedOffer : public BaseControllerConfig {
 public:
  /// The length of the bonus the offer grants at this moment.
  virtual float CalculateCurrentDuration() const = 0;
  /// The offer's base timer length.
  virtual float BaseTimerDuration() const = 0;

  static void Describe(engine::Schema<ITimedOffer>& offer) { offer.Base<BaseControllerConfig>(); }
};

}  // namespace game
