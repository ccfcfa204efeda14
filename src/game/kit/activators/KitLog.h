#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace game {

/// Writes a scene's message to the log; callable from event lists through a `Logger` component.
class Logger : public engine::Component {
 public:
  static void Log(const std::string& message) { engine::Log::Info("[Logger] {}", message); }
  void Write(std::string message) { Log(message); }

  static void Describe(engine::Schema<Logger>& logger) {
    logger.Base<engine::Component>().Operation("Log", &Logger::Write);
  }
};

/// The kit's silenced channel: what is written here is dropped on purpose.
struct Print {
  static void Log(const std::string&) {}
  static void Warning(const std::string&) {}
  static void Error(const std::string&) {}
};

}  // namespace game
