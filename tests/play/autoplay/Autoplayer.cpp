#include "autoplay/Autoplayer.h"

#include <fmt/format.h>
#include <cctype>
#include <chrono>
#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "autoplay/Checksum.h"
#include "autoplay/Pads.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/kit/movement/Player.h"
#include "support/GameRun.h"

namespace autoplay {

namespace {
constexpr int kFramesPerSecond = 60;
constexpr double kLiftSeconds = 0.25;
}  // namespace

Autoplayer::Autoplayer(support::GameRun& run, Options options)
    : run_(run), options_(std::move(options)), hands_(run) {}

Report Autoplayer::Play(const std::function<int()>& errors) {
  auto began = std::chrono::steady_clock::now();
  Report report;
  const auto frames = engine::SaturatingCast<int64_t>(options_.gameSeconds * kFramesPerSecond);
  Observe(report);
  Moment("start");
  for (report.frames = 0; report.frames < frames; ++report.frames) {
    report.gameSeconds = static_cast<double>(report.frames) / kFramesPerSecond;
    Situation now{*run_.world, game::Player::GetTransform(*run_.world), report.gameSeconds, memory_};
    hands_.NextFrame();
    // A finger held through a shelter change does not steer the new player: lift it first.
    Goal* goal = nullptr;
    if (report.gameSeconds - arrivedAt_ < kLiftSeconds) {
      hands_.Stick({0, 0});
    } else {
      goal = planner_.Decide(now, hands_);
    }
    std::string chosen = goal != nullptr ? std::string(goal->Name()) : "none";
    if (chosen != report.lastGoal && options_.onGoal) options_.onGoal(report.gameSeconds, chosen);
    report.lastGoal = chosen;
    run_.StepFrames(1);
    Observe(report);
    if (report.gameSeconds - lastProgress_ > options_.stuckSeconds) {
      report.stuck = true;
      break;
    }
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
  }
  for (const Pad& pad : FindPads(*run_.world)) {
    uint32_t& seen = counts_[pad.path];
    if (pad.count > seen) lastProgress_ = now;
    if (pad.count >= pad.maximum && seen < pad.maximum) {
      ++report.padsFilled;
      Moment("filled " + pad.path);
    }
    seen = pad.count;
  }
  int64_t money = ShownMoney(*run_.world);
  if (money != money_) {
    money_ = money;
    lastProgress_ = now;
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

int64_t ShownMoney(engine::World& world) {
  engine::Object* bar = world.Find("--CURRENCIES--");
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
