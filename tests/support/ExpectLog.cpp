/*
 * Keeps one process-wide record of the running test's log lines and announced errors. The
 * listener's start hook empties it and installs a capture whose callback files every line as it
 * arrives; the end hook drops the capture and turns mismatches into test failures. The static
 * `ExpectLog` functions read and edit that same record.
 */
#include "support/ExpectLog.h"

#include <algorithm>

namespace support {
namespace {

struct Expectations {
  std::vector<ExpectLog::Line> lines;
  std::vector<std::string> expectedErrors;
  std::vector<std::string> unexpectedErrors;
};

Expectations& State() {
  static Expectations state;
  return state;
}

}  // namespace

void ExpectLog::Error(std::string part) { State().expectedErrors.push_back(std::move(part)); }

const std::vector<ExpectLog::Line>& ExpectLog::Lines() { return State().lines; }

bool ExpectLog::Contains(engine::LogLevel level, const std::string& part) {
  const auto& lines = State().lines;
  return std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
    return line.level == level && line.text.find(part) != std::string::npos;
  });
}

// Announcements stay, but `OnTestEnd` looks for them among the lines that are left, so an
// announced error counts only if it is logged after the last call here.
void ExpectLog::Clear() { State().lines.clear(); }

void FailOnUnexpectedErrors::OnTestStart(const testing::TestInfo&) {
  State() = {};
  capture_ = std::make_unique<engine::Log::Capture>(
      [](engine::LogLevel level, std::string_view text) {
        auto& state = State();
        state.lines.push_back({level, std::string(text)});
        if (level != engine::LogLevel::Error) return;
        auto expected =
            std::find_if(state.expectedErrors.begin(), state.expectedErrors.end(),
                         [&](const std::string& part) { return text.find(part) != std::string::npos; });
        // The match is made on arrival, so an error must be announced before it is logged. A
        // matched announcement is not used up: one covers every later error that contains it.
        if (expected == state.expectedErrors.end()) {
          state.unexpectedErrors.emplace_back(text);
        }
      },
      true);
}

void FailOnUnexpectedErrors::OnTestEnd(const testing::TestInfo&) {
  // Ends the capture before the lists are walked, since its callback appends to them.
  capture_.reset();
  auto& state = State();
  for (const auto& text : state.unexpectedErrors) ADD_FAILURE() << "Unexpected error logged: " << text;
  for (const auto& part : state.expectedErrors) {
    bool seen = std::any_of(state.lines.begin(), state.lines.end(), [&](const ExpectLog::Line& line) {
      return line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos;
    });
    if (!seen) ADD_FAILURE() << "Expected error never logged: " << part;
  }
}

}  // namespace support
