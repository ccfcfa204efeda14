#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, WaitsOutTheRestOfEachPeriodAndNeverCatchesUpAfterALateFrame) {
  engine::FramePacer pacer(10);  // frames of 0.1 s
  struct Case {
    double doneAt;
    double wait;
  };
  // Frames done at these moments; each next frame starts when the wait is over.
  const Case cases[] = {
      {0.00, 0.10},  // the first frame starts the count
      {0.13, 0.07},  // a quick frame waits for the period's end at 0.2
      {0.20, 0.10},  // one that took no time waits a whole period
      {0.55, 0.00},  // a late frame does not wait
      {0.58, 0.07},  // and the next period counts from it, with no burst to catch up
  };
  for (const Case& c : cases)
    EXPECT_NEAR(pacer.WaitAfterFrame(c.doneAt), c.wait, 1e-9) << "done at " << c.doneAt;
}

}  // namespace
