#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Publisher.h"

namespace support {

/// A publisher whose every answer a test scripts: whether a rewarded advert is ready, whether it
/// succeeds, and whether the answer comes inside the call or after a number of updates. It keeps
/// what the game logged and showed so tests can read it back. Unscripted, it behaves like the
/// local publisher: adverts are ready and succeed, and every answer comes on the next update.
class FakePublisher : public engine::IPublisher {
 public:
  /// How a request is answered; `afterUpdates` 0 answers inside the call itself.
  struct Answer {
    bool success = true;
    int afterUpdates = 1;
  };

  struct Event {
    std::string name;
    engine::AnalyticsParameters parameters;

    /// The value of a parameter, std::nullopt when the event has no parameter of that name.
    std::optional<engine::AnalyticsValue> Find(std::string_view parameter) const;
  };

  // Scripting.
  void SetRewardedReady(bool ready) { ready_ = ready; }
  void SetRewardedReady(const std::string& placement, bool ready) { readyByPlacement_[placement] = ready; }
  /// The next rewarded adverts are answered in this order; after them the default answer is used.
  void QueueRewarded(Answer answer) { rewardedQueue_.push_back(answer); }
  void SetDefaultRewarded(Answer answer) { rewardedDefault_ = answer; }
  void SetInterstitialDelay(int updates) { interstitialDelay_ = updates; }
  /// The remote fetch that Setup starts; on success the scripted remote values become visible.
  void SetFetch(Answer answer) { fetch_ = answer; }
  void SetRemoteValue(const std::string& key, std::string value) { remote_[key] = std::move(value); }

  // Records.
  int SetupCalls() const { return setupCalls_; }
  /// As a new run of the game sees it: not set up, nothing fetched or pending, no callback;
  /// the script (answers, remote values) and the records stay.
  void NewRun() {
    setupCalls_ = 0;
    fetched_.reset();
    fetchDone_ = nullptr;
    pending_.clear();
  }
  int Updates() const { return updates_; }
  const std::vector<Event>& Events() const { return events_; }
  /// Every event it was sent, also while it only counts them.
  size_t EventCount() const { return eventCount_; }
  /// From now on it counts the events and progressions it is sent but keeps none: for a long
  /// run whose memory is measured, where the records would be most of the growth.
  void CountOnly() { countOnly_ = true; }
  const std::vector<engine::ProgressionEvent>& Progressions() const { return progressions_; }
  const std::vector<std::string>& RewardedShown() const { return rewardedShown_; }
  const std::vector<std::string>& InterstitialsShown() const { return interstitialsShown_; }
  /// The events of that name, in order.
  std::vector<Event> EventsNamed(std::string_view name) const;
  /// Answers not yet delivered.
  int Pending() const { return static_cast<int>(pending_.size()); }

  void Setup() override;
  void Update(double realDeltaSeconds) override;
  bool IsRewardedReady(std::string_view placement) const override;
  void ShowRewarded(std::string_view placement, RewardedCallback done) override;
  void ShowInterstitial(std::string_view placement, InterstitialCallback done) override;
  void LogEvent(std::string_view name, const engine::AnalyticsParameters& parameters = {}) override;
  void LogProgression(const engine::ProgressionEvent& event) override;
  std::optional<std::string> RemoteValue(std::string_view key) const override;
  void OnRemoteFetched(FetchCallback callback) override;

 private:
  struct Delivery {
    int updatesLeft;
    std::function<void()> call;
  };

  void Deliver(int afterUpdates, std::function<void()> call);
  void CompleteFetch(bool success);

  bool ready_ = true;
  std::map<std::string, bool, std::less<>> readyByPlacement_;
  std::vector<Answer> rewardedQueue_;
  Answer rewardedDefault_;
  int interstitialDelay_ = 1;
  Answer fetch_;
  std::map<std::string, std::string, std::less<>> remote_;
  std::optional<bool> fetched_;
  FetchCallback fetchDone_;

  int setupCalls_ = 0;
  int updates_ = 0;
  std::vector<Event> events_;
  size_t eventCount_ = 0;
  bool countOnly_ = false;
  std::vector<engine::ProgressionEvent> progressions_;
  std::vector<std::string> rewardedShown_;
  std::vector<std::string> interstitialsShown_;
  std::vector<Delivery> pending_;
};

}  // namespace support
