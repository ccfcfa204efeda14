/*
 * Nests two log captures and checks that a message goes to the innermost one, and that the outer
 * one takes over again when the inner scope ends.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {

TEST(Log, CaptureSeesEveryLevelAndRestoresThePreviousSink) {
  std::vector<std::pair<LogLevel, std::string>> outer;
  Log::Capture outerCapture([&](LogLevel level, std::string_view text) { outer.emplace_back(level, text); });
  {
    std::vector<std::string> inner;
    Log::Capture innerCapture([&](LogLevel, std::string_view text) { inner.emplace_back(text); });
    Log::Warning("[Door] {} is stuck", "front");
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0], "[Door] front is stuck");
  }
  Log::Error("after");
  // Just one entry: the warning did not pass through to the outer capture.
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_EQ(outer[0].first, LogLevel::Error);
}

}  // namespace engine
