/*
 * Plays back scripted answers on a clock made of `Update` calls. A request picks its outcome and
 * hands a bound callback to `Deliver`, which runs it at once or queues it with a countdown that
 * `Update` works off. The fetch begun by `Setup` takes the same route and decides when
 * `RemoteValue` starts to answer.
 */
#include "support/FakePublisher.h"

#include <gtest/gtest.h>

namespace support {

std::optional<engine::AnalyticsValue> FakePublisher::Event::Find(std::string_view parameter) const {
  for (const auto& entry : parameters) {
    if (entry.name == parameter) return entry.value;
  }
  return std::nullopt;
}

std::vector<FakePublisher::Event> FakePublisher::EventsNamed(std::string_view name) const {
  std::vector<Event> named;
  for (const auto& event : events_) {
    if (event.name == name) named.push_back(event);
  }
  return named;
}

void FakePublisher::Deliver(int afterUpdates, std::function<void()> call) {
  if (afterUpdates <= 0) {
    call();
    return;
  }
  pending_.push_back({afterUpdates, std::move(call)});
}

void FakePublisher::Setup() {
  if (++setupCalls_ > 1) ADD_FAILURE() << "FakePublisher: Setup was called " << setupCalls_ << " times";
  // A repeated call is reported but starts no second fetch. The outcome is copied here, so a later
  // `SetFetch` does not change a fetch under way.
  if (setupCalls_ == 1)
    Deliver(fetch_.afterUpdates, [this, success = fetch_.success] { CompleteFetch(success); });
}

void FakePublisher::CompleteFetch(bool success) {
  fetched_ = success;
  if (fetchDone_) fetchDone_(success);
}

void FakePublisher::Update(double) {
  ++updates_;
  // Due calls are moved out before any of them runs, because a callback may reach `Deliver` and
  // grow `pending_` while it is being walked. What it queues then waits for a later update.
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // An entry queued with 2 drops to 1 on the first update and runs on the second.
    if (--it->updatesLeft <= 0) {
      due.push_back(std::move(it->call));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& call : due) call();
}

bool FakePublisher::IsRewardedReady(std::string_view placement) const {
  if (setupCalls_ == 0) return false;
  auto found = readyByPlacement_.find(placement);
  return found != readyByPlacement_.end() ? found->second : ready_;
}

void FakePublisher::ShowRewarded(std::string_view placement, RewardedCallback done) {
  rewardedShown_.emplace_back(placement);
  Answer answer = rewardedDefault_;
  if (!rewardedQueue_.empty()) {
    answer = rewardedQueue_.front();
    rewardedQueue_.erase(rewardedQueue_.begin());
  }
  // A placement that is not ready fails whatever the script says, yet it still uses up a queued
  // answer and keeps that answer's delay.
  if (!IsRewardedReady(placement)) answer.success = false;
  if (done)
    Deliver(answer.afterUpdates, [done = std::move(done), success = answer.success] { done(success); });
}

void FakePublisher::ShowInterstitial(std::string_view placement, InterstitialCallback done) {
  interstitialsShown_.emplace_back(placement);
  if (done) Deliver(interstitialDelay_, std::move(done));
}

void FakePublisher::LogEvent(std::string_view name, const engine::AnalyticsParameters& parameters) {
  ++eventCount_;
  if (!countOnly_) events_.push_back({std::string(name), parameters});
}

void FakePublisher::LogProgression(const engine::ProgressionEvent& event) {
  if (!countOnly_) progressions_.push_back(event);
}

std::optional<std::string> FakePublisher::RemoteValue(std::string_view key) const {
  // A fetch that has not finished and one that failed look the same here: no values.
  if (!fetched_.value_or(false)) return std::nullopt;
  auto found = remote_.find(key);
  if (found == remote_.end()) return std::nullopt;
  return found->second;
}

void FakePublisher::OnRemoteFetched(FetchCallback callback) {
  fetchDone_ = std::move(callback);
  // A callback set before the fetch ends is called by `CompleteFetch`; one set afterwards hears
  // the stored result on the next update.
  if (fetched_ && fetchDone_) Deliver(1, [callback = fetchDone_, success = *fetched_] { callback(success); });
}

}  // namespace support
