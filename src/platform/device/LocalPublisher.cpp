/*
 * Stands in for a publisher's services on the local machine: remote values come from a file,
 * adverts are a countdown, and analytics are lines appended to a file. Update drives it all: it
 * moves the clock, does a pending fetch, ends an advert whose time is up and then runs the queued
 * callbacks. Answers go into due_ instead of being called on the spot, so a caller is not
 * re-entered from inside its own request. Setup must come before adverts can show. Analytics are
 * written at once and don't wait for Update.
 */
#include "platform/device/LocalPublisher.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 keeps the output on one line, which the one-event-per-line file depends on.
// Invalid UTF-8 is replaced instead of throwing.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJson(const engine::AnalyticsValue& value) {
  return std::visit(
      [](const auto& held) -> Json {
        // An empty value becomes JSON null; the others keep their own type, so numbers are not
        // turned into text.
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
          return nullptr;
        } else {
          return held;
        }
      },
      value);
}

}  // namespace

LocalPublisher::LocalPublisher(engine::IStorage& storage, Options options)
    : storage_(storage), options_(options) {
  // Starts from the size already on disk, so the limit covers lines from earlier runs too.
  analyticsBytes_ = storage_.Size(kAnalyticsFile).value_or(0);
}

void LocalPublisher::Setup() {
  if (setUp_) {
    engine::Log::Warning("[LocalPublisher] Setup was called again; ignored");
    return;
  }
  setUp_ = true;
  // Just marks the fetch; the file is read on the next Update, which leaves time to register a
  // callback after Setup.
  fetchPending_ = true;
}

void LocalPublisher::Update(double realDeltaSeconds) {
  // One NaN would stay in the sum for good, and a negative step would turn the clock back, so both
  // are skipped.
  if (std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0) seconds_ += realDeltaSeconds;
  if (fetchPending_) FetchRemote();
  if (ad_) {
    if (std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0) ad_->remainingSeconds -= realDeltaSeconds;
    // An advert that ends here queues its answer before the queue is taken below, so the answer
    // goes out in this same update.
    if (ad_->remainingSeconds <= 0) FinishAd(true);
  }
  // Callbacks may ask for more; what they ask for is answered on a later update.
  auto due = std::move(due_);
  // A moved-from vector has no promised contents, hence the clear. Looping over the local copy
  // lets callbacks add to due_ without upsetting the loop.
  due_.clear();
  for (auto& call : due) call();
}

void LocalPublisher::FetchRemote() {
  fetchPending_ = false;
  remote_.clear();
  bool success = true;
  std::string error;
  // An absent file counts as a successful fetch with no values; a file that can't be read or isn't
  // an object counts as a failure.
  if (auto text = storage_.Read(kRemoteFile, &error)) {
    auto root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
      engine::Log::Warning("[LocalPublisher] '{}' is not a JSON object; no remote values", kRemoteFile);
      success = false;
    } else {
      for (const auto& [key, value] : root.items()) {
        // Strings are stored without quotes and other values as JSON text, so "5" and 5 both
        // become 5, and true becomes the text true.
        remote_[key] = value.is_string() ? value.get<std::string>() : Dump(value);
      }
    }
  } else if (!error.empty()) {
    engine::Log::Warning("[LocalPublisher] No remote values: {}", error);
    success = false;
  }
  fetched_ = success;
  // Copies the callback, because fetchDone_ is kept for later fetches.
  if (fetchDone_) due_.push_back([callback = fetchDone_, success] { callback(success); });
}

bool LocalPublisher::IsRewardedReady(std::string_view) const {
  return setUp_ && options_.rewardedFill && !ad_;
}

void LocalPublisher::ShowRewarded(std::string_view placement, RewardedCallback done) {
  // A refusal is still answered, with false, on a later update, so the caller doesn't wait for
  // ever.
  if (!IsRewardedReady(placement)) {
    engine::Log::Info("[LocalPublisher] No rewarded advert for '{}'", placement);
    if (done) due_.push_back([done = std::move(done)] { done(false); });
    return;
  }
  ad_ = AdCard{AdKind::Rewarded, std::string(placement), options_.adSeconds};
  rewardedDone_ = std::move(done);
}

void LocalPublisher::ShowInterstitial(std::string_view placement, InterstitialCallback done) {
  // Unlike rewarded adverts, this doesn't depend on rewardedFill. The callback carries no result,
  // so a refused advert and a finished one look the same to the caller.
  if (!setUp_ || ad_) {
    engine::Log::Info("[LocalPublisher] No interstitial advert for '{}'", placement);
    if (done) due_.push_back(std::move(done));
    return;
  }
  ad_ = AdCard{AdKind::Interstitial, std::string(placement), options_.adSeconds};
  interstitialDone_ = std::move(done);
}

void LocalPublisher::SkipAd() {
  // Skipping answers a rewarded advert with false; the callback runs on the next Update.
  if (ad_) FinishAd(false);
}

// Needs an advert in ad_; both callers check. Clearing the callbacks and then ad_ lets the next
// advert start with nothing left over.
void LocalPublisher::FinishAd(bool watched) {
  if (ad_->kind == AdKind::Rewarded) {
    if (rewardedDone_) due_.push_back([done = std::move(rewardedDone_), watched] { done(watched); });
  } else if (interstitialDone_) {
    due_.push_back(std::move(interstitialDone_));
  }
  rewardedDone_ = nullptr;
  interstitialDone_ = nullptr;
  ad_.reset();
}

void LocalPublisher::LogEvent(std::string_view name, const engine::AnalyticsParameters& parameters) {
  Json line;
  // Rounds to whole milliseconds: 1.23456 becomes 1235 and then 1.235.
  line["t"] = std::round(seconds_ * 1000.0) / 1000.0;
  line["event"] = std::string(name);
  Json values = Json::object();
  // When a name comes twice, the later value wins.
  for (const auto& parameter : parameters) values[parameter.name] = ToJson(parameter.value);
  line["params"] = std::move(values);
  Append(Dump(line));
}

void LocalPublisher::LogProgression(const engine::ProgressionEvent& event) {
  // Builds names such as "mission_started" or "sub_mission_completed". The event's own parameters
  // follow id and name, so one that is also called "id" replaces the first.
  std::string name = event.level == engine::ProgressionLevel::Mission ? "mission" : "sub_mission";
  name += event.status == engine::ProgressionStatus::Started ? "_started" : "_completed";
  engine::AnalyticsParameters parameters{{"id", event.id}, {"name", event.name}};
  parameters.insert(parameters.end(), event.parameters.begin(), event.parameters.end());
  LogEvent(name, parameters);
}

void LocalPublisher::Append(const std::string& line) {
  // The extra byte is the newline that AppendLine adds.
  std::uint64_t length = line.size() + 1;
  // With a limit of 1000 and 980 bytes used, a line of 19 characters fits exactly, while one of 20
  // makes 1001 and rotates first. An empty file is not rotated, so a line longer than the limit is
  // still written.
  if (analyticsBytes_ > 0 && analyticsBytes_ + length > options_.analyticsLimitBytes) {
    if (auto moved = storage_.Rename(kAnalyticsFile, kOlderAnalyticsFile); !moved) {
      // Without room to rotate, start over rather than grow without bound.
      storage_.Remove(kAnalyticsFile);
    }
    analyticsBytes_ = 0;
  }
  auto appended = storage_.AppendLine(kAnalyticsFile, line);
  if (!appended) {
    // Warns once for each run of failures; the next append that works arms the warning again.
    if (!appendFailing_) engine::Log::Warning("[LocalPublisher] Analytics are not kept: {}", appended.error);
    appendFailing_ = true;
    return;
  }
  appendFailing_ = false;
  analyticsBytes_ += length;
}

std::optional<std::string> LocalPublisher::RemoteValue(std::string_view key) const {
  auto found = remote_.find(key);
  if (found == remote_.end()) return std::nullopt;
  return found->second;
}

void LocalPublisher::OnRemoteFetched(FetchCallback callback) {
  // Replaces the earlier callback. One that is registered after a fetch has finished still hears
  // the stored result, on a later update.
  fetchDone_ = std::move(callback);
  if (fetched_ && fetchDone_)
    due_.push_back([callback = fetchDone_, success = *fetched_] { callback(success); });
}

}  // namespace platform
