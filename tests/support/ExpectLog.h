#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace support {

/// Every test runs with the log captured: an error that the test did not announce with
/// `ExpectLog::Error(...)` fails it. Warnings and info lines are kept for inspection.
class ExpectLog {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  /// Announces an error whose text contains `part`; the test fails if it never comes.
  static void Error(std::string part);
  static const std::vector<Line>& Lines();
  static bool Contains(engine::LogLevel level, const std::string& part);
  static void Clear();
};

class FailOnUnexpectedErrors : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override;
  void OnTestEnd(const testing::TestInfo&) override;

 private:
  std::unique_ptr<engine::Log::Capture> capture_;
};

}  // namespace support
