#pragma once

namespace game {

/// What every rewarded-video placement reports: that a video is on offer, that the player
/// pressed for it, and how it ended. A placement reports only while a video is ready, and then
/// calls the analytics feature's `LogRvAvailable`, `LogRvClicked`, `LogRvWatched` or
/// `LogRvFailed` with its own area, location and detailed location.
class IRvAnalytics {
 public:
  virtual ~IRvAnalytics() = default;
  virtual void AnalyticsRvAvailable() = 0;
  virtual void AnalyticsRvClicked() = 0;
  virtual void AnalyticsRvResult(bool watched) = 0;
};

}  // namespace game
