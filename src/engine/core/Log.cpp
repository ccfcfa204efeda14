/*
 * Passes each message to the thread's sink, if there is one, then prints it to stderr unless that
 * is held back. All state is per thread, so a capture must be destroyed on the thread that made
 * it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  Log::Sink sink;
  bool quiet = false;
  bool verbose = true;
};

LogState& State() {
  thread_local LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  if (state.sink) state.sink(level, message);
  // The sink has already run, so these flags affect only the console.
  if (state.quiet || (level == LogLevel::Info && !state.verbose)) return;
  // A string_view need not end in a null, hence the explicit length.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Capture::Capture(Sink sink, bool quiet)
    : previous_(std::move(State().sink)), previousQuiet_(State().quiet) {
  State().sink = std::move(sink);
  State().quiet = quiet;
}

Log::Capture::~Capture() {
  State().sink = std::move(previous_);
  State().quiet = previousQuiet_;
}

void Log::SetConsoleVerbose(bool verbose) { State().verbose = verbose; }

}  // namespace engine
