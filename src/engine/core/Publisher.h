#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One analytics parameter value; std::monostate stands for "no value".
using AnalyticsValue = std::variant<std::monostate, std::int32_t, std::uint64_t, bool, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

/// Parameters in the order they were given.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class ProgressionLevel { Mission, SubMission };
enum class ProgressionStatus { Started, Completed };

/// A step of the player's progress: a mission or one of its sub-missions started or completed.
/// A completion carries no number (id 0); the parameters go along in the order given.
struct ProgressionEvent {
  ProgressionLevel level = ProgressionLevel::Mission;
  ProgressionStatus status = ProgressionStatus::Started;
  std::int32_t id = 0;
  std::string name;
  AnalyticsParameters parameters;
};

/// The publisher's services: rewarded and interstitial adverts, analytics and remote values.
/// Nothing is answered inside the call that asks: results and the remote fetch arrive in a later
/// `Update()`, on the main thread. Callbacks may outlive the object that asked, so the game wraps
/// them in something that checks its owner is still there.
class IPublisher {
 public:
  using RewardedCallback = std::function<void(bool success)>;
  using InterstitialCallback = std::function<void()>;
  using FetchCallback = std::function<void(bool success)>;

  virtual ~IPublisher() = default;

  /// Starts the services; called once, before anything else is asked of them.
  virtual void Setup() = 0;
  /// Called every frame with real time, also while game time stands still.
  virtual void Update(double realDeltaSeconds) = 0;

  virtual bool IsRewardedReady(std::string_view placement) const = 0;
  /// Shows a rewarded advert; `done(true)` when it was watched to the end, `done(false)` when it was
  /// skipped, not ready or could not be shown.
  virtual void ShowRewarded(std::string_view placement, RewardedCallback done) = 0;
  /// Shows an interstitial advert; `done()` once it is closed or could not be shown.
  virtual void ShowInterstitial(std::string_view placement, InterstitialCallback done) = 0;

  virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;
  virtual void LogProgression(const ProgressionEvent& event) = 0;

  /// A value fetched from the publisher's remote settings, once the fetch has completed.
  virtual std::optional<std::string> RemoteValue(std::string_view key) const = 0;
  /// Replaces the callback told when the remote fetch completes; set after completion, it is told
  /// on the next update.
  virtual void OnRemoteFetched(FetchCallback callback) = 0;
};

}  // namespace engine
