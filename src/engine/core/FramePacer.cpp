/*
 * Moves a deadline on by one period per frame and returns the time left.
 */
#include "engine/core/FramePacer.h"

namespace engine {

double FramePacer::WaitAfterFrame(double now) {
  if (!started_) {
    next_ = now;
    started_ = true;
  }
  next_ += period_;
  if (next_ <= now) {
    next_ = now;
    return 0;
  }
  return next_ - now;
}

}  // namespace engine
