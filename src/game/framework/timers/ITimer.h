#pragma once

#include <string>

namespace game {

/// A named countdown as its users see it: how long it runs, how far it has come, and whether it
/// is counting.
class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual const std::string& Id() const = 0;
  virtual float Duration() const = 0;
  virtual float ElapsedTime() const = 0;
  virtual float TimeRemaining() const = 0;
  virtual bool IsRunning() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Tick(float deltaTime) = 0;
};

}  // namespace game
