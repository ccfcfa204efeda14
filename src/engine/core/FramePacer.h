#pragma once

namespace engine {

/// Keeps a real-time loop to a steady frame rate so that the processor rests between frames:
/// after each frame it says how long to wait for the next one to start one period after the
/// last. A frame that ran late is not made up for with a burst of short ones: the count starts
/// again from it.
class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond) : period_(1.0 / framesPerSecond) {}

  /// Given the moment a frame is done (seconds on a steady clock), the seconds to wait.
  double WaitAfterFrame(double now);

 private:
  double period_;
  double next_ = 0;
  bool started_ = false;
};

}  // namespace engine
