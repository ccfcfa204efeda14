#include "autoplay/Autoplayer.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "autoplay/Checksum.h"
#include "autoplay/Pads.h"
#include "autoplay/goals/TakeGemOffer.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/economy/buy_pads/BuyingManager.h"
#include "game/economy/carry/Carry.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/kit/movement/Player.h"
#include "game/meta/delayed_unlocks/LoadingScreen.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"
#include "support/GameRun.h"

namespace autoplay {

namespace {
constexpr int kFramesPerSecond = 60;
constexpr double kLiftSeconds = 0.25;
/// How long a shelter must show no buy pad, after its sequence is done, to count as complete,
/// and to count as reached again.
constexpr double kSettleSeconds = 5;
/// How soon after walking to the gem chest a rise of the gems counts as its gift.
constexpr double kGemOfferSeconds = 3;
/// How often the goal that holds is told again.
constexpr double kTellEverySeconds = 10;
}  // namespace

Autoplayer::Autoplayer(support::GameRun& run, Options options)
    : run_(run),
      options_(std::move(options)),
      hands_(run),
      planner_(Planner::Standard(options_.takeOffers, true)),
      encounters_(run.publisher) {}

Report Autoplayer::Play(const std::function<int()>& errors) {
  auto began = std::chrono::steady_clock::now();
  Report report;
  const auto frames = engine::SaturatingCast<int64_t>(options_.gameSeconds * kFramesPerSecond);
  memory_.lingerSeconds = options_.lingerSeconds;
  Observe(report);
  Moment("start");
  const int64_t restartFrames =
      engine::SaturatingCast<int64_t>(options_.restartEverySeconds * kFramesPerSecond);
  for (report.frames = 0; report.frames < frames; ++report.frames) {
    report.gameSeconds = static_cast<double>(report.frames) / kFramesPerSecond;
    if (restartFrames > 0 && report.frames > 0 && report.frames % restartFrames == 0 && !Restart(report))
      break;
    std::vector<Pad> pads = FindPads(*run_.world);
    Situation now{*run_.world, game::Player::GetTransform(*run_.world), report.gameSeconds, memory_, &pads};
    hands_.NextFrame();
    // The loading cover over a shelter that has just loaded holds the player and takes the
    // taps: the shelter counts as reached once it has lifted.
    if (run_.world->FindFirst<game::LoadingScreenController>() != nullptr) arrivedAt_ = report.gameSeconds;
    // A finger held through a shelter change does not steer the new player: lift it first.
    Goal* goal = nullptr;
    if (report.gameSeconds - arrivedAt_ < kLiftSeconds) {
      hands_.Stick({0, 0});
    } else {
      goal = planner_.Decide(now, hands_);
    }
    std::string chosen = goal != nullptr ? std::string(goal->Name()) : "none";
    // Told on each change, and now and then while one goal holds, so a trace shows the walk.
    if (options_.onGoal && (chosen != report.lastGoal || report.gameSeconds - toldAt_ >= kTellEverySeconds)) {
      options_.onGoal(report.gameSeconds, chosen);
      toldAt_ = report.gameSeconds;
    }
    report.lastGoal = chosen;
    if (dynamic_cast<TakeGemOffer*>(goal) != nullptr) gemOfferAt_ = report.gameSeconds;
    run_.StepFrames(1);
    Observe(report);
    watch_.Look(*run_.world, report.gameSeconds);
    encounters_.Look(*run_.world);
    ObserveCompletion(report, pads);
    if (report.gameSeconds - lastProgress_ > options_.stuckSeconds) {
      report.stuck = true;
      break;
    }
    // Done: back in the first shelter with it complete, and the second too unless it stays.
    if (options_.untilAllBought && shelter_ == firstShelter_ && report.completedAt.contains(shelter_) &&
        (options_.stayInShelter || report.completedAt.size() >= 2) &&
        report.gameSeconds - arrivedAt_ > kSettleSeconds)
      break;
  }
  report.gameSeconds = static_cast<double>(report.frames) / kFramesPerSecond;
  Moment("end");
  // As when the player closes the game: the savers write, so a later run resumes here.
  run_.world->ApplicationQuit();
  if (run_.preferences) run_.preferences->Save();
  report.shelter = run_.world->activeScene().name();
  report.money = ShownMoney(*run_.world);
  report.errors = errors();
  report.checksum = Checksum(*run_.world, *run_.storageInUse);
  report.shelterHealth = watch_.health();
  report.met = encounters_.met();
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return report;
}

void Autoplayer::Observe(Report& report) {
  double now = static_cast<double>(report.frames) / kFramesPerSecond;
  std::string shelter = run_.world->activeScene().name();
  if (shelter != shelter_) {
    shelter_ = shelter;
    counts_.clear();
    lastProgress_ = now;
    arrivedAt_ = now;
    if (report.frames > 0) Moment(shelter);
    watch_.Reset();
    encounters_.Arrived();
    noPadSince_ = -1;
    if (firstShelter_.empty() && shelter.starts_with("FlopHouse")) firstShelter_ = shelter;
    memory_.home = firstShelter_;
    if (options_.stayInShelter) {
      for (const char* exit : {"Exit Next/Pad", "Exit Previous/Pad"})
        memory_.avoidUntil[exit] = std::numeric_limits<double>::infinity();
    }
  }
  if (options_.startMoney > 0 && !moneyGiven_ && shelter.starts_with("FlopHouse")) {
    if (game::MoneyManager* money = game::MoneyManager::BaseInstance(*run_.world)) {
      money->SetCount(static_cast<uint64_t>(options_.startMoney));
      moneyGiven_ = true;
    }
  }
  for (const Pad& pad : FindPads(*run_.world)) {
    uint32_t& seen = counts_[pad.path];
    if (pad.count > seen) lastProgress_ = now;
    if (pad.count >= pad.maximum && seen < pad.maximum) {
      ++report.padsFilled;
      if (pad.buys) report.purchases.push_back({now, shelter, pad.path, pad.maximum});
      Moment("filled " + pad.path);
    }
    seen = pad.count;
  }
  int64_t money = ShownMoney(*run_.world);
  if (money != money_) {
    money_ = money;
    lastProgress_ = now;
  }
  ObserveRewards(report);
}

void Autoplayer::ObserveCompletion(Report& report, const std::vector<Pad>& pads) {
  if (report.completedAt.contains(shelter_)) return;
  double now = report.gameSeconds;
  auto* sequence = game::BuyingManager::Instance(*run_.world);
  bool open = std::any_of(pads.begin(), pads.end(), [](const Pad& pad) { return pad.buys; });
  if (sequence == nullptr || !sequence->IsAllBought() || open) {
    noPadSince_ = -1;
    return;
  }
  if (noPadSince_ < 0) noPadSince_ = now;
  if (now - noPadSince_ < kSettleSeconds) return;
  // Complete since its last purchase, or since it was reached when it was bought before.
  double since = arrivedAt_;
  for (auto it = report.purchases.rbegin(); it != report.purchases.rend(); ++it) {
    if (it->shelter != shelter_) continue;
    since = it->second;
    break;
  }
  report.completedAt[shelter_] = since;
  memory_.complete[shelter_] = now;
  Moment("complete " + shelter_);
}

bool Autoplayer::Restart(Report& report) {
  run_.world->ApplicationQuit();
  if (run_.preferences) run_.preferences->Save();
  if (!run_.Restart()) return false;
  ++report.restarts;
  planner_ = Planner::Standard(options_.takeOffers, true);
  // What was given up on is forgotten; what was seen bought stays bought.
  memory_.avoidUntil.clear();
  shelter_.clear();
  Observe(report);
  return true;
}

void Autoplayer::ObserveRewards(Report& report) {
  double now = static_cast<double>(report.frames) / kFramesPerSecond;
  // The carry's own count: what leaves it went where it was wanted; a run ends when it is empty.
  engine::Transform* player = game::Player::GetTransform(*run_.world);
  auto* carry = player != nullptr ? player->object().GetComponent<game::Carry>() : nullptr;
  int carried = carry != nullptr ? carry->count() : 0;
  if (arrivedAt_ == now) carried_ = carried;
  if (carried < carried_) {
    report.itemsDelivered += carried_ - carried;
    delivered_ += carried_ - carried;
    lastProgress_ = now;
    if (carried == 0) {
      Moment(fmt::format("delivered {} items", delivered_));
      delivered_ = 0;
    }
  } else if (carried > carried_) {
    lastProgress_ = now;
  }
  carried_ = carried;

  size_t videos = run_.publisher.RewardedShown().size();
  if (videos > videos_) {
    report.videosWatched += static_cast<int>(videos - videos_);
    lastProgress_ = now;
    Moment("video watched");
  }
  videos_ = videos;

  game::CurrencyManager* gems = game::CurrencyManager::BaseInstance(*run_.world);
  uint64_t balance = gems != nullptr ? gems->Value() : gems_;
  // What a resumed run starts with was taken before.
  if (report.frames == 0) gems_ = balance;
  // Gems come from the chest and from rewards (a level's, a task's): a rise right after the
  // chest was walked to is the chest's.
  if (balance > gems_) {
    lastProgress_ = now;
    if (now - gemOfferAt_ < kGemOfferSeconds) {
      ++report.gemOffersTaken;
      Moment(fmt::format("gem offer taken, {} gems", balance));
    } else {
      Moment(fmt::format("gems rewarded, {} gems", balance));
    }
  }
  gems_ = balance;

  // The room chooser's cards opening, and the room in its new look as they close.
  game::UIUpgradeManager* chooser = game::UIUpgradeManager::Instance(*run_.world);
  bool choosing = chooser != nullptr && chooser->upgradeUIOpen;
  if (choosing != choosing_) {
    lastProgress_ = now;
    Moment(choosing ? "upgrade cards open" : "room upgraded");
  }
  choosing_ = choosing;

  if (auto* level = run_.world->services.Get<game::LevelFeature>()) {
    report.stars = level->TotalXp;
    report.level = level->LevelInt();
    // Each shelter has its own level: a new shelter's is where counting starts.
    if (arrivedAt_ == now) level_ = report.level;
    if (report.level > level_) Moment(fmt::format("level {}", report.level));
    level_ = report.level;
  }
}

void Autoplayer::Moment(const std::string& what) {
  if (!options_.onMoment) return;
  // Moments are numbered so that the pictures sort in the order they were taken.
  std::string name = fmt::format("{:03}-{}", ++moments_, what);
  for (char& c : name) {
    if (c == '/' || c == ' ') c = '_';
  }
  options_.onMoment(name);
}

namespace {
/// The currency bar as last found, so that reading the money shown each frame does not search
/// the whole tree by name while the bar stays up.
struct CurrencyBar {
  engine::Handle<engine::Object> bar;
};
}  // namespace

int64_t ShownMoney(engine::World& world) {
  engine::Handle<engine::Object>& known = world.Statics<CurrencyBar>().bar;
  engine::Object* bar = known.Get();
  if (bar == nullptr || !bar->activeInHierarchy() || bar->IsDestroying()) {
    bar = world.Find("--CURRENCIES--");
    known = bar;
  }
  engine::Transform* shown = bar != nullptr ? bar->transform().Find("Money/Text_Value") : nullptr;
  auto* label = shown != nullptr ? shown->object().GetComponent<engine::Label>() : nullptr;
  if (label == nullptr) return 0;
  // The label may carry markup; the first number in it, with its suffix, is the amount.
  std::string_view text = label->text;
  size_t start = text.find_first_of("0123456789");
  if (start == std::string_view::npos) return 0;
  size_t end = start;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
    ++end;
  double value = std::strtod(std::string(text.substr(start, end - start)).c_str(), nullptr);
  constexpr std::string_view kSuffixes = "KMBTqQs";
  if (end < text.size()) {
    if (size_t power = kSuffixes.find(text[end]); power != std::string_view::npos)
      value *= std::pow(1000.0, power + 1);
  }
  return engine::SaturatingCast<int64_t>(std::round(value));
}

}  // namespace autoplay
