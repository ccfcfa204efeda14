// The autoplayer: plays the real game on its shipped content without a window, as a player
// would (the stick and taps only), and ends with one line of JSON saying how far it got. It
// fails when an error was logged or when the player got stuck.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Autoplayer.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/kit/movement/Player.h"
#include "game/shelter/incidents/Incident.h"
#include "platform/device/FileStorage.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "support/GameRun.h"

namespace {

// Returns 2 for the caller to use as the exit status, so a run that could not be set up differs
// from one that was played and ended with errors or stuck, which gives 1.
int Fail(const std::string& message) {
  std::fprintf(stderr, "autoplay: %s\n", message.c_str());
  return 2;
}

// Keeps one decimal by rounding tenths: 83.27 becomes 832.7, then 833, then 83.3.
double Rounded(double seconds) { return std::round(seconds * 10) / 10; }

// Each entry is itself an array of time, "shelter/pad" and price, in the order of the report. The
// list starts as an explicit array, so a run without purchases prints [] and not null.
nlohmann::json Purchases(const autoplay::Report& report) {
  nlohmann::json list = nlohmann::json::array();
  for (const autoplay::Purchase& bought : report.purchases)
    list.push_back({Rounded(bought.second), bought.shelter + "/" + bought.pad, bought.price});
  return list;
}

/// Each buy pad's price, by shelter and pad: a run quit and started again must pay the same.
nlohmann::json Prices(const autoplay::Report& report) {
  // Keyed by "shelter/pad", so the order and times of the purchases do not matter when two runs
  // are compared. If a key comes twice, the later price stands.
  nlohmann::json prices = nlohmann::json::object();
  for (const autoplay::Purchase& bought : report.purchases)
    prices[bought.shelter + "/" + bought.pad] = bought.price;
  return prices;
}

/// The pace of the purchases: the first one, the longest wait between two in the first ten
/// minutes and after them, and when the first shelter was complete (game seconds).
nlohmann::json Balance(const autoplay::Report& report) {
  // A wait belongs to the period in which it ends. Purchases at 100, 580 and 700 seconds give
  // waits of 100, 480 and 120, so early becomes 480 and later 120. The first wait counts from
  // second 0, and the time after the last purchase is not counted. This relies on the purchases
  // being in order of time.
  constexpr double kEarly = 600;
  double previous = 0;
  double early = 0;
  double later = 0;
  for (const autoplay::Purchase& bought : report.purchases) {
    double& longest = bought.second <= kEarly ? early : later;
    longest = std::max(longest, bought.second - previous);
    previous = bought.second;
  }
  // -1 stands for "nothing bought", which a time of 0 could not tell apart from a purchase at the
  // very start.
  nlohmann::json balance = {
      {"first_purchase", report.purchases.empty() ? -1 : Rounded(report.purchases.front().second)},
      {"longest_wait_first_10_min", Rounded(early)},
      {"longest_wait_later", Rounded(later)},
  };
  // The first shelter is the one of the first purchase. Without purchases the key is left out;
  // with purchases but no completion it is -1.
  if (!report.purchases.empty()) {
    const std::string& first = report.purchases.front().shelter;
    auto done = report.completedAt.find(first);
    balance["first_shelter_complete"] = done != report.completedAt.end() ? Rounded(done->second) : -1;
  }
  return balance;
}

}  // namespace

// Sets up in a fixed order: options, log capture, storage, window and renderer, game, then the
// autoplayer. Locals are destroyed in reverse, so what is declared earlier may be pointed to by
// what comes later; keep that order when adding a device.
int main(int argc, char** argv) {
  CLI::App app{"Plays the game by itself and reports how far it got."};
  uint64_t seed = 1;
  double minutes = 3;
  double stuckSeconds = 60;
  std::string dataDir;
  std::string screenshots;
  bool trace = false;
  int64_t startMoney = 0;
  bool stay = false;
  bool noOffers = false;
  bool untilBought = false;
  double restartMinutes = 0;
  double lingerMinutes = 0;
  std::vector<std::string> remote;
  app.add_option("--seed", seed, "Seed of the game's random source");
  app.add_option("--minutes", minutes, "Minutes of game time to play")->check(CLI::PositiveNumber);
  app.add_option("--stuck-seconds", stuckSeconds, "Game seconds without progress that count as stuck")
      ->check(CLI::PositiveNumber);
  app.add_option("--data-dir", dataDir, "Folder for saves and preferences (default: in memory)");
  app.add_option("--screenshots", screenshots,
                 "Draw the game offscreen and save a picture here at each notable moment");
  app.add_flag("--trace", trace, "Tell on the error stream what it does and when");
  app.add_option("--start-money", startMoney, "Money given to the player on arriving in the first shelter")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--stay", stay, "Stay in the first shelter: never take an exit pad");
  app.add_flag("--no-offers", noOffers, "Leave the video and gem offers alone: pay everything from earnings");
  app.add_flag("--until-bought", untilBought,
               "Stop once every shelter reached is fully bought and the player is back in the first");
  app.add_option("--linger", lingerMinutes,
                 "Game minutes to go on playing a later shelter once all of it is bought")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--restart-every", restartMinutes,
                 "Quit and start the game again every so many game minutes")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--remote", remote,
                 "A remote configuration value KEY=VALUE, as the publisher's fetch would bring it "
                 "(\"IncidentManagerConfig_EventInterval=120\"); may be given more than once");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also reports --help through this exception; exit() prints the right text and returns 0
    // for help, nonzero for a bad option.
    return app.exit(error);
  }

  // Declared before the capture, whose callback holds a reference to it. The capture is in place
  // before any device is opened, so errors logged during set-up count as well.
  int errors = 0;
  engine::Log::Capture capture([&errors](engine::LogLevel level, std::string_view line) {
    // Info lines are dropped. Every other level is printed, but only Error raises the count that
    // makes the run fail.
    if (level == engine::LogLevel::Info) return;
    if (level == engine::LogLevel::Error) ++errors;
    // A string_view need not end in a null character, which %s needs, hence the copy.
    std::fprintf(stderr, "%s\n", std::string(line).c_str());
  });

  // The devices outlive the game that draws and saves through them.
  std::string error;
  // Stays null without --data-dir, and the game is then given a null storage below.
  std::unique_ptr<platform::FileStorage> files;
  if (!dataDir.empty()) {
    files = platform::FileStorage::Open(dataDir, &error);
    if (!files) return Fail(error);
  }
  // Only opened for --screenshots; further down, a non-null window is also the sign that pictures
  // are to be taken.
  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<engine::IRenderer> renderer;
  if (!screenshots.empty()) {
    // With an error_code the call reports failure instead of throwing. A folder that already
    // exists is no error.
    std::error_code made;
    std::filesystem::create_directories(screenshots, made);
    if (made) return Fail("cannot make " + screenshots + ": " + made.message());
    // Must come before the window is opened, as SDL reads the variable when it starts its video.
    // The final 0 keeps a driver the caller has already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::WindowOptions options;
    options.size = glm::ivec2(support::GameRun::kScreen);
    platform::WindowOpenResult opened = platform::SdlWindow::Open(options);
    if (!opened.window) return Fail(opened.error);
    // The window is moved out because `opened` ends with this block, while the renderer created on
    // it goes on being used.
    window = std::move(opened.window);
    renderer = platform::GlesRenderer::Create(*window, error);
    if (!renderer) return Fail(error);
  } else {
    renderer = std::make_unique<platform::HeadlessRenderer>(glm::ivec2(support::GameRun::kScreen));
  }
  support::GameRun run;
  run.seed = seed;
  for (const std::string& value : remote) {
    // Splits at the first '=', so "A=b=c" gives key "A" and value "b=c", and "A=" gives an empty
    // value. "A" and "=5" are refused. The values are set before Start, so they are in place when
    // the game starts.
    size_t split = value.find('=');
    if (split == std::string::npos || split == 0) return Fail("--remote wants KEY=VALUE, not " + value);
    run.publisher.SetRemoteValue(value.substr(0, split), value.substr(split + 1));
  }
  // Both are plain pointers: ownership stays with the locals above, which therefore have to
  // outlive the run.
  run.storageInUse = files.get();
  run.renderer = renderer.get();
  if (!run.Start(SHELTER_CONTENT_DIR)) return Fail("the game could not start; see the errors above");

  autoplay::Autoplayer::Options options;
  // The command line speaks in minutes and the options in seconds: the default of 3 becomes 180.
  options.gameSeconds = minutes * 60;
  options.stuckSeconds = stuckSeconds;
  options.startMoney = startMoney;
  options.stayInShelter = stay;
  options.takeOffers = !noOffers;
  options.untilAllBought = untilBought;
  options.restartEverySeconds = restartMinutes * 60;
  options.lingerSeconds = lingerMinutes * 60;
  if (window) {
    options.onMoment = [&](const std::string& name) {
      // Draws first so that the picture shows the present state, and presents only after saving,
      // since a swap may leave the back buffer undefined. A picture that cannot be saved is
      // reported and play goes on.
      run.world->GetSystem<engine::RenderSystem>().Draw();
      std::string path = (std::filesystem::path(screenshots) / (name + ".png")).string();
      if (!renderer->SavePng(path)) std::fprintf(stderr, "autoplay: could not save %s\n", path.c_str());
      window->Present();
    };
  }
  if (trace) {
    options.onGoal = [&run](double second, const std::string& goal) {
      // Where the player stands and what it carries: a goal that keeps giving way shows why.
      engine::Transform* player = game::Player::GetTransform(*run.world);
      // With no player in the scene the line shows position 0 0 and a carry of 0.
      engine::Vec3 at = player != nullptr ? player->position() : engine::Vec3(0);
      auto* carry = player != nullptr ? player->object().GetComponent<game::Carry>() : nullptr;
      // And what trouble runs: a goal that answers it shows what it answers.
      std::string trouble;
      for (game::Incident* incident : run.world->FindAll<game::Incident>()) {
        if (incident->Activated) trouble += ", " + incident->object().name;
      }
      std::fprintf(stderr, "%8.2f %s: %s (at %.1f %.1f, carrying %d%s)\n", second,
                   run.world->activeScene().name().c_str(), goal.c_str(), at.x, at.z,
                   carry != nullptr ? carry->count() : 0, trouble.c_str());
    };
    // With --screenshots the callback is already taken by the pictures, so moments are only
    // printed when tracing without a window.
    if (!options.onMoment) {
      // The run's clock starts at the epoch and goes with the frames: its reading is the game time.
      options.onMoment = [&run](const std::string& name) {
        // The difference is cast to double before dividing; a division of integer ticks would cut
        // off the fraction of a second.
        double second =
            static_cast<double>(run.clock->UtcNow() - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
        std::fprintf(stderr, "%8.2f moment %s\n", second, name.c_str());
      };
    }
  }
  // Play gets a function and not a number, so that it can read the error count as it stands at any
  // moment of the run.
  autoplay::Autoplayer player(run, options);
  autoplay::Report report = player.Play([&errors] { return errors; });

  // Sixteen hex digits and the closing null. Zero padding keeps the width fixed: 0x1f prints as
  // fourteen zeros and "1f". It goes out as text because many JSON readers keep numbers as
  // doubles, which are exact only up to 2^53.
  char checksum[17];
  std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(report.checksum));
  nlohmann::json line = {
      {"game_seconds", report.gameSeconds},
      {"wall_seconds", std::round(report.wallSeconds * 1000) / 1000},
      {"frames", report.frames},
      {"shelter", report.shelter},
      {"pads_bought", report.padsFilled},
      {"money", report.money},
      {"items_delivered", report.itemsDelivered},
      {"videos_watched", report.videosWatched},
      {"gem_offers_taken", report.gemOffersTaken},
      {"stars", report.stars},
      {"level", report.level},
      {"errors", report.errors},
      {"stuck", report.stuck},
      {"last_goal", report.lastGoal},
      {"bots", report.shelterHealth.bots},
      {"most_bots", report.shelterHealth.mostBots},
      {"bots_stuck", report.shelterHealth.botsStuck},
      {"queues_blocked", report.shelterHealth.queuesBlocked},
      {"stations_blocked", report.shelterHealth.stationsBlocked},
      {"recent_income", report.shelterHealth.recentIncome},
      {"first_problem", report.shelterHealth.firstProblem},
      {"incidents_resolved", report.met.IncidentsResolved()},
      {"incidents", report.met.incidents},
      {"events_played", report.met.eventsPlayed},
      {"events_won", report.met.EventsWon()},
      {"events_won_by_kind", report.met.eventsWon},
      {"boxes_made", report.met.boxesMade},
      {"trucks_paid", report.met.trucksPaid},
      {"screens_seen", report.met.screens.size()},
      {"screens", report.met.screens},
      {"purchases", Purchases(report)},
      {"prices", Prices(report)},
      {"completed_at", report.completedAt},
      {"restarts", report.restarts},
      {"balance", Balance(report)},
      {"checksum", checksum},
  };
  // dump() without an indent puts the whole report on one line. The log and trace go to the error
  // stream, so they do not mix with it.
  std::printf("%s\n", line.dump().c_str());
  return report.errors > 0 || report.stuck ? 1 : 0;
}
