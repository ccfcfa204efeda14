/*
 * Runs the tests with the log check attached to each.
 */
#include <gtest/gtest.h>

#include "support/ExpectLog.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The listener list takes ownership and deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new support::FailOnUnexpectedErrors);
  return RUN_ALL_TESTS();
}
