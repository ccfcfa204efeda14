#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Publisher.h"
#include "engine/core/Storage.h"

namespace platform {

enum class AdKind { Rewarded, Interstitial };

/// The advert on screen, for the interface to draw as a plainly labelled placeholder card.
struct AdCard {
  AdKind kind = AdKind::Rewarded;
  std::string placement;
  double remainingSeconds = 0;

  /// Rewarded adverts can be skipped, which forfeits the reward.
  bool CanSkip() const { return kind == AdKind::Rewarded; }
};

/// The publisher's services with nothing behind them but the data folder, so the whole game runs
/// offline. An advert is a placeholder card that stays up for a few seconds of real time; a
/// rewarded one succeeds when it runs out and fails when skipped. Analytics are appended as JSON
/// lines to `analytics.jsonl`, which is moved to `analytics.1.jsonl` when it would pass its size
/// limit, so the two together stay within twice that. Remote values come from an optional
/// `remote.json` object; the fetch completes on the first update after `Setup()`.
/// Callbacks still pending when this object is destroyed are dropped.
class LocalPublisher : public engine::IPublisher {
 public:
  struct Options {
    double adSeconds = 3;
    std::uint64_t analyticsLimitBytes = 1 << 20;
    /// Whether rewarded adverts are ever available, to try the game's "no advert" path.
    bool rewardedFill = true;
  };

  static constexpr const char* kAnalyticsFile = "analytics.jsonl";
  static constexpr const char* kOlderAnalyticsFile = "analytics.1.jsonl";
  static constexpr const char* kRemoteFile = "remote.json";

  /// The storage must outlive this object.
  explicit LocalPublisher(engine::IStorage& storage) : LocalPublisher(storage, Options{}) {}
  LocalPublisher(engine::IStorage& storage, Options options);

  void Setup() override;
  void Update(double realDeltaSeconds) override;
  bool IsRewardedReady(std::string_view placement) const override;
  void ShowRewarded(std::string_view placement, RewardedCallback done) override;
  void ShowInterstitial(std::string_view placement, InterstitialCallback done) override;
  void LogEvent(std::string_view name, const engine::AnalyticsParameters& parameters = {}) override;
  void LogProgression(const engine::ProgressionEvent& event) override;
  std::optional<std::string> RemoteValue(std::string_view key) const override;
  void OnRemoteFetched(FetchCallback callback) override;

  const std::optional<AdCard>& CurrentAd() const { return ad_; }
  /// Closes the advert on screen: a rewarded one fails, an interstitial is done.
  void SkipAd();

 private:
  void FetchRemote();
  void FinishAd(bool watched);
  void Append(const std::string& line);

  engine::IStorage& storage_;
  Options options_;
  bool setUp_ = false;
  double seconds_ = 0;
  std::optional<AdCard> ad_;
  RewardedCallback rewardedDone_;
  InterstitialCallback interstitialDone_;
  bool fetchPending_ = false;
  std::optional<bool> fetched_;
  FetchCallback fetchDone_;
  std::map<std::string, std::string, std::less<>> remote_;
  std::vector<std::function<void()>> due_;
  std::uint64_t analyticsBytes_ = 0;
  bool appendFailing_ = false;
};

}  // namespace platform
