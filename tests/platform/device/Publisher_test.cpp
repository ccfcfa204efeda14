/*
 * Drives the publishers through adverts, analytics and remote values, with time moving only when a
 * test calls Update. A parameterised fixture runs the shared promises on both LocalPublisher and
 * FakePublisher; separate tests then cover what is particular to each. Requests take a callback,
 * and the tests record its answers in local variables to check how often, in which order and after
 * which Update they came. LocalPublisher's files live in a MemoryStorage, where the tests plant
 * input, read back output or simulate a full disk.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/device/LocalPublisher.h"
#include "platform/device/MemoryStorage.h"
#include "support/ExpectLog.h"
#include "support/FakePublisher.h"

namespace platform {
namespace {

// The promises every publisher keeps, checked on the local one and on the test double alike, so
// that game code tested against the double meets the same behaviour in play.
class PublisherContract : public testing::TestWithParam<bool> {
 protected:
  // The parameter picks the implementation: true for LocalPublisher, false for the double. Only
  // the local one uses storage_.
  void SetUp() override {
    if (GetParam()) {
      publisher_ = std::make_unique<LocalPublisher>(storage_);
    } else {
      publisher_ = std::make_unique<support::FakePublisher>();
    }
  }

  /// Updates a second at a time until `done` holds, at most `bound` times; the number it took.
  int UpdateUntil(const std::function<bool()>& done, int bound = 10) {
    // The condition is checked after each Update and never before the first, so success returns 1
    // or more. Running out of tries gives -1, which the callers' ASSERT_GT against 0 turns into a
    // failure.
    for (int i = 1; i <= bound; ++i) {
      publisher_->Update(1.0);
      if (done()) return i;
    }
    return -1;
  }

  // Declared before publisher_ so that it is destroyed after it; LocalPublisher is built on this
  // storage.
  MemoryStorage storage_;
  std::unique_ptr<engine::IPublisher> publisher_;
};

TEST_P(PublisherContract, RewardedAnswersArriveInALaterUpdate) {
  auto& publisher = *publisher_;
  EXPECT_FALSE(publisher.IsRewardedReady("double_cash")) << "nothing is ready before Setup";
  publisher.Setup();
  ASSERT_TRUE(publisher.IsRewardedReady("double_cash"));

  std::vector<bool> results;
  publisher.ShowRewarded("double_cash", [&](bool success) { results.push_back(success); });
  EXPECT_TRUE(results.empty()) << "never answered inside the call";
  ASSERT_GT(UpdateUntil([&] { return !results.empty(); }), 0);
  EXPECT_EQ(results, std::vector<bool>{true});
  // The condition never holds, so this simply lets five more seconds pass to expose a second
  // answer.
  UpdateUntil([] { return false; }, 5);
  EXPECT_EQ(results.size(), 1u) << "answered once";
}

TEST_P(PublisherContract, CallbacksMayAskAgain) {
  auto& publisher = *publisher_;
  publisher.Setup();
  int answers = 0;
  // The function captures itself by reference, so it has to be a named std::function that outlives
  // every pending answer. Answers 1 and 2 ask again from inside the callback; the third does not.
  std::function<void(bool)> again = [&](bool) {
    if (++answers < 3) publisher.ShowRewarded("again", again);
  };
  publisher.ShowRewarded("again", again);
  int interstitials = 0;
  publisher.ShowInterstitial("level_end", [&] { ++interstitials; });
  // The rewarded requests follow one another, each made only when the one before is answered, so
  // the bound is raised from 10 to 30 updates.
  ASSERT_GT(UpdateUntil([&] { return answers == 3 && interstitials == 1; }, 30), 0);
}

TEST_P(PublisherContract, RemoteFetchIsToldOnceWhetherSetBeforeOrAfter) {
  auto& publisher = *publisher_;
  std::vector<bool> early;
  publisher.OnRemoteFetched([&](bool success) { early.push_back(success); });
  publisher.Setup();
  EXPECT_TRUE(early.empty());
  ASSERT_GT(UpdateUntil([&] { return !early.empty(); }), 0);
  EXPECT_EQ(early, std::vector<bool>{true});

  std::vector<bool> late;
  publisher.OnRemoteFetched([&](bool success) { late.push_back(success); });
  EXPECT_TRUE(late.empty());
  // A handler set after the fetch has finished is still not called on the spot. It waits for the
  // next Update, even one in which no time passes.
  publisher.Update(0.0);
  EXPECT_EQ(late, std::vector<bool>{true});
  publisher.Update(0.0);
  EXPECT_EQ(late.size(), 1u);
}

// testing::Bool runs every contract test twice, and the lambda gives each run a readable name in
// place of a bare index.
INSTANTIATE_TEST_SUITE_P(Publisher, PublisherContract, testing::Bool(),
                         [](const auto& info) { return info.param ? "Local" : "Fake"; });

// Parses a file with one JSON document per line. A missing file gives an empty list, while a
// malformed line makes parse throw and so fails the test. The ordered_json type keeps keys as they
// were written, which the comparisons of dumped text rely on.
std::vector<nlohmann::ordered_json> Lines(const engine::IStorage& storage, const char* name) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream text(storage.Read(name).value_or(""));
  for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

TEST(LocalPublisher, ShowsAPlaceholderCardThatCanBeSkipped) {
  MemoryStorage storage;
  LocalPublisher publisher(storage, {.adSeconds = 2});
  publisher.Setup();
  std::vector<bool> results;
  publisher.ShowRewarded("revive", [&](bool success) { results.push_back(success); });
  ASSERT_TRUE(publisher.CurrentAd());
  EXPECT_EQ(publisher.CurrentAd()->kind, AdKind::Rewarded);
  EXPECT_EQ(publisher.CurrentAd()->placement, "revive");
  EXPECT_TRUE(publisher.CurrentAd()->CanSkip());
  EXPECT_FALSE(publisher.IsRewardedReady("other")) << "one advert at a time";

  // This callback writes to the same list as the rewarded one, so a single false after the Update
  // shows that only the interstitial was answered.
  publisher.ShowInterstitial("busy", [&] { results.push_back(false); });
  publisher.Update(0.5);
  // 2 seconds less 0.5 is exactly 1.5 in binary floating point, so a plain equality check is
  // enough.
  EXPECT_EQ(publisher.CurrentAd()->remainingSeconds, 1.5);
  EXPECT_EQ(results, std::vector<bool>{false}) << "an interstitial asked for meanwhile is closed at once";

  publisher.SkipAd();
  EXPECT_FALSE(publisher.CurrentAd());
  // SkipAd removes the card at once, but the answer is delivered by the next Update, which needs
  // no time to pass.
  publisher.Update(0.0);
  EXPECT_EQ(results, (std::vector<bool>{false, false})) << "skipping forfeits the reward";

  bool closed = false;
  publisher.ShowInterstitial("level_end", [&] { closed = true; });
  EXPECT_FALSE(publisher.CurrentAd()->CanSkip());
  // 1.9 of the 2 seconds leaves the card up. The next 0.2 goes past the end instead of landing on
  // it, so rounding cannot decide the result.
  publisher.Update(1.9);
  EXPECT_FALSE(closed);
  publisher.Update(0.2);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(publisher.CurrentAd());
}

TEST(LocalPublisher, WithoutFillNoRewardedAdvertIsReady) {
  MemoryStorage storage;
  LocalPublisher publisher(storage, {.rewardedFill = false});
  publisher.Setup();
  EXPECT_FALSE(publisher.IsRewardedReady("x"));
  // The optional keeps "not answered yet" apart from an answer of false.
  std::optional<bool> result;
  publisher.ShowRewarded("x", [&](bool success) { result = success; });
  EXPECT_FALSE(publisher.CurrentAd());
  publisher.Update(0.0);
  EXPECT_EQ(result, false);
}

TEST(LocalPublisher, AnalyticsAreJsonLinesWithParametersInOrder) {
  MemoryStorage storage;
  LocalPublisher publisher(storage);
  publisher.Setup();
  // The events below carry this 1.25 as their "t": the time comes from what Update was given, not
  // from a clock.
  publisher.Update(1.25);
  // The explicit types choose which kind of value is stored. The total is the largest 64-bit
  // unsigned number, which would be spoiled by passing through a signed integer or a double, and
  // the monostate is written as null.
  publisher.LogEvent("purchase", {{"zone", std::string("kitchen")},
                                  {"price", std::int32_t{-40}},
                                  {"total", std::uint64_t{18446744073709551615u}},
                                  {"first", true},
                                  {"coupon", std::monostate{}}});
  publisher.LogEvent("plain");
  publisher.LogProgression(
      {engine::ProgressionLevel::SubMission, engine::ProgressionStatus::Completed, 7, "Open the dormitory"});
  auto lines = Lines(storage, LocalPublisher::kAnalyticsFile);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].dump(), R"({"t":1.25,"event":"purchase","params":{"zone":"kitchen","price":-40,)"
                             R"("total":18446744073709551615,"first":true,"coupon":null}})");
  EXPECT_EQ(lines[1]["params"], nlohmann::ordered_json::object());
  // The event name is put together from the level and the status: SubMission and Completed give
  // sub_mission_completed.
  EXPECT_EQ(lines[2]["event"], "sub_mission_completed");
  EXPECT_EQ(lines[2]["params"].dump(), R"({"id":7,"name":"Open the dormitory"})");
}

TEST(LocalPublisher, AnalyticsStayWithinTheirSizeLimit) {
  MemoryStorage storage;
  // With a line already there, the publisher starts on a file that is not empty, as it would after
  // an earlier run.
  ASSERT_TRUE(storage.AppendLine(LocalPublisher::kAnalyticsFile, R"({"event":"from_last_run"})"));
  constexpr std::uint64_t kLimit = 400;
  {
    LocalPublisher publisher(storage, {.analyticsLimitBytes = kLimit});
    // At about 40 bytes a line, 60 events come to well over 2000 bytes, more than two files of 400
    // can hold. The current file is therefore moved to the older name several times, and the
    // earliest events are dropped.
    for (std::int32_t i = 0; i < 60; ++i) publisher.LogEvent("tick", {{"i", i}});
  }
  EXPECT_LE(storage.Size(LocalPublisher::kAnalyticsFile).value_or(0), kLimit);
  EXPECT_LE(storage.Size(LocalPublisher::kOlderAnalyticsFile).value_or(0), kLimit);
  auto current = Lines(storage, LocalPublisher::kAnalyticsFile);
  auto older = Lines(storage, LocalPublisher::kOlderAnalyticsFile);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_EQ(current.back()["params"]["i"], 59);
  // The last event in the older file and the first in the current one must be neighbours, for
  // example 51 and 52, so the event that triggers the move is neither lost nor written twice.
  EXPECT_EQ(older.back()["params"]["i"].get<int>() + 1, current.front()["params"]["i"].get<int>())
      << "nothing is lost at the seam";
}

TEST(LocalPublisher, AFullDiskLosesAnalyticsQuietly) {
  MemoryStorage storage;
  LocalPublisher publisher(storage);
  storage.SetFull(true);
  publisher.LogEvent("a");
  publisher.LogEvent("b");
  int warnings = 0;
  for (const auto& line : support::ExpectLog::Lines()) {
    // The comparison adds 1 for each matching line and 0 for the rest.
    warnings += line.text.find("Analytics are not kept") != std::string::npos;
  }
  EXPECT_EQ(warnings, 1) << "one warning, not one per event";
  storage.SetFull(false);
  publisher.LogEvent("c");
  // Writing resumes once there is space, but "a" and "b" were not held back for later: only "c" is
  // in the file.
  EXPECT_EQ(Lines(storage, LocalPublisher::kAnalyticsFile).size(), 1u);
}

TEST(LocalPublisher, RemoteValuesComeFromAnOptionalFileOnTheFirstUpdate) {
  struct Case {
    const char* file;
    bool success;
    std::optional<std::string> price;
  };
  // Having no file counts as a successful fetch with no values, whereas a cut-off file or one
  // whose top level is an array counts as a failed one.
  const Case cases[] = {
      {R"({"price": "120", "rate": 1.5, "flags": {"a": true}})", true, "120"},
      {nullptr, true, std::nullopt},
      {R"({"price": )", false, std::nullopt},
      {R"(["price"])", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    MemoryStorage storage;
    if (c.file) {
      ASSERT_TRUE(storage.Write(LocalPublisher::kRemoteFile, c.file));
    }
    LocalPublisher publisher(storage);
    std::optional<bool> fetched;
    publisher.OnRemoteFetched([&](bool success) { fetched = success; });
    publisher.Setup();
    EXPECT_EQ(publisher.RemoteValue("price"), std::nullopt) << "not before the fetch completes";
    publisher.Update(0.016);
    EXPECT_EQ(fetched, c.success);
    EXPECT_EQ(publisher.RemoteValue("price"), c.price);
    if (c.price) {
      // A text value is returned without its quotes, while other kinds come back as compact JSON
      // text; that is why the space inside "flags" is gone.
      EXPECT_EQ(publisher.RemoteValue("rate"), "1.5");
      EXPECT_EQ(publisher.RemoteValue("flags"), R"({"a":true})");
    }
  }
}

TEST(FakePublisher, AnswersAsScripted) {
  support::FakePublisher publisher;
  publisher.Setup();
  // Scripted answers are used up in the order of the ShowRewarded calls: "a" gets the immediate
  // success and "b" the failure after three updates.
  publisher.QueueRewarded({.success = true, .afterUpdates = 0});
  publisher.QueueRewarded({.success = false, .afterUpdates = 3});
  publisher.SetRewardedReady("shop", false);

  std::vector<std::string> answers;
  auto record = [&](std::string label) {
    // The label is captured by copy because the parameter is gone when record returns, long before
    // the answer arrives.
    return [&, label](bool ok) { answers.push_back(label + (ok ? "+" : "-")); };
  };
  publisher.ShowRewarded("a", record("now"));
  EXPECT_EQ(answers, std::vector<std::string>{"now+"}) << "an immediate answer comes inside the call";
  publisher.ShowRewarded("b", record("later"));
  publisher.ShowRewarded("shop", record("shop"));
  EXPECT_FALSE(publisher.IsRewardedReady("shop"));
  EXPECT_TRUE(publisher.IsRewardedReady("b"));
  publisher.Update(0);
  EXPECT_EQ(answers, (std::vector<std::string>{"now+", "shop-"})) << "not ready fails, on the default delay";
  publisher.Update(0);
  // Two of the three updates "b" needs have passed, so it is the one request left; the next Update
  // answers it.
  EXPECT_EQ(publisher.Pending(), 1);
  publisher.Update(0);
  EXPECT_EQ(answers.back(), "later-");
  // The list holds every request in call order, including "shop", which was not ready and failed.
  EXPECT_EQ(publisher.RewardedShown(), (std::vector<std::string>{"a", "b", "shop"}));

  publisher.LogEvent("buy", {{"price", std::int32_t{5}}});
  publisher.LogProgression(
      {engine::ProgressionLevel::Mission, engine::ProgressionStatus::Started, 1, "Open"});
  ASSERT_EQ(publisher.EventsNamed("buy").size(), 1u);
  EXPECT_EQ(publisher.EventsNamed("buy")[0].Find("price"), engine::AnalyticsValue{std::int32_t{5}});
  EXPECT_EQ(publisher.EventsNamed("buy")[0].Find("missing"), std::nullopt);
  EXPECT_EQ(publisher.Progressions().at(0).name, "Open");
}

TEST(FakePublisher, RemoteValuesShowOnlyAfterASuccessfulFetch) {
  for (bool success : {true, false}) {
    support::FakePublisher publisher;
    publisher.SetRemoteValue("price", "7");
    // The fetch completes on the second Update, so the first must leave both the handler and the
    // value untouched.
    publisher.SetFetch({.success = success, .afterUpdates = 2});
    std::optional<bool> fetched;
    publisher.OnRemoteFetched([&](bool ok) { fetched = ok; });
    publisher.Setup();
    publisher.Update(0);
    // This asks whether the handler has been called at all; the later comparison with success
    // checks what it was told.
    EXPECT_FALSE(fetched);
    EXPECT_EQ(publisher.RemoteValue("price"), std::nullopt);
    publisher.Update(0);
    EXPECT_EQ(fetched, success);
    EXPECT_EQ(publisher.RemoteValue("price"), success ? std::optional<std::string>("7") : std::nullopt);
  }
}

}  // namespace
}  // namespace platform
