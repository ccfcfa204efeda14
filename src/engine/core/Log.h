#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The game's one log: three levels, written to the console and to any sink a test installs.
/// Messages name their class or method, as in "[SaveFeature] Save failed: ...".
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view message);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Replaces the sink for the lifetime of the returned guard; the console still prints
  /// unless `quiet` is set. Used by tests to capture and by the game to mirror into a file.
  class Capture {
   public:
    explicit Capture(Sink sink, bool quiet = true);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

   private:
    Sink previous_;
    bool previousQuiet_;
  };

  /// Hides info lines on the console (warnings and errors still show).
  static void SetConsoleVerbose(bool verbose);
};

}  // namespace engine
