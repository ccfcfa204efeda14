// The game's entry point: reads the options, chooses the device (a window, or headless),
// makes the world and runs frames until the player quits.
#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentChecker.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "game/boot/Boot.h"
#include "game/boot/ContentFolder.h"
#include "game/boot/GameTypes.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/FileStorage.h"
#include "platform/device/LocalNetwork.h"
#include "platform/device/LocalPublisher.h"
#include "platform/device/SdlHaptics.h"
#include "platform/device/SdlLinks.h"
#include "platform/gles/GlesRenderer.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl_audio/SdlAudio.h"

namespace {

// A signal handler may do very little, so it just sets this flag, and the frame loop reads it at
// the top of each pass. volatile sig_atomic_t is the type the language allows for that.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// Returns 1 so that main can print the reason and leave with a failing status in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "shelter: %s\n", message.c_str());
  return 1;
}

/// A window size written WIDTHxHEIGHT, each of two to five digits ("540x960"); none otherwise.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
  // from_chars takes a leading minus and stops at the first character it can't use. Hence the two
  // extra tests: "-5" is long enough but starts with '-', and "34x5" leaves the end pointer short
  // of the text's end. Both give no number.
  auto number = [](std::string_view digits) -> std::optional<int> {
    if (digits.size() < 2 || digits.size() > 5) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-')
      return std::nullopt;
    return value;
  };
  // Splits at the first 'x': "540x960" gives "540" and "960". In "12x34x5" the second part is
  // "34x5", which is then refused as a number.
  size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  std::optional<int> width = number(text.substr(0, cross));
  std::optional<int> height = number(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return glm::ivec2{*width, *height};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Shelter: run a homeless shelter, one room at a time."};
  std::string dataDir;
  std::string size = "540x960";
  // Zero stands for "not given", so passing --seed 0 also takes the seed from the clock.
  uint64_t seed = 0;
  bool headless = false;
  int frames = 0;
  std::string screenshot;
  bool checkContent = false;
  app.set_version_flag("--version", std::string("shelter ") + SHELTER_VERSION);
  app.add_option("--data-dir", dataDir, "Folder for saves and preferences (default: the XDG data folder)");
  app.add_option("--size", size, "Window size as WIDTHxHEIGHT");
  app.add_option("--seed", seed, "Seed of the random source (default: from the clock)");
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames,
                 "Run this many frames of 1/60 s, then stop (0: run in real time until closed)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", screenshot, "Save the last frame to this PNG file");
  app.add_flag("--check-content", checkContent, "Check every scene, template and asset, then exit");
  // CLI11 reports --help and --version by throwing as well, so they also come through this catch.
  // app.exit prints the fitting text and returns the matching exit status.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }

  // Checked before anything is opened, so a mistyped size costs nothing, even in runs that show no
  // window.
  std::optional<glm::ivec2> parsedSize = ParseSize(size);
  if (!parsedSize) return Fail("--size must be WIDTHxHEIGHT, such as 540x960, not \"" + size + "\"");
  glm::ivec2 windowSize = *parsedSize;
  std::filesystem::path program = game::ContentFolder::Program(argv[0]);
  std::optional<std::filesystem::path> found = game::ContentFolder::Find(program);
  if (!found) {
    // Lists each folder that was tried, one to a line, so the player can see where the content was
    // expected.
    std::string looked;
    for (const auto& candidate : game::ContentFolder::Candidates(program))
      looked += "\n  " + candidate.string();
    return Fail("found no content; looked in:" + looked);
  }
  const std::filesystem::path& content = *found;

  // Runs before the data folder, window and audio are opened, so a content check needs none of
  // them. The callback registers the game's types in the world that the checker hands it.
  if (checkContent) {
    auto problems =
        engine::ContentChecker::Check(content, [](engine::World& world) { game::RegisterGameTypes(world); });
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) return Fail(std::to_string(problems.size()) + " problems in the content");
    std::printf("Content is sound: %s\n", content.string().c_str());
    return 0;
  }

  std::string error;
  // An empty --data-dir means the default folder. That folder may itself be empty when no home is
  // known, which Open turns into an error.
  auto storage = platform::FileStorage::Open(
      dataDir.empty() ? platform::FileStorage::DefaultFolder() : std::filesystem::path(dataDir), &error);
  if (!storage) return Fail(error);

  // From here Ctrl+C or a terminate request ends the loop instead of the process, so the quit
  // notice and the saving of preferences below still happen.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  // The window is declared before the renderer because locals are destroyed in reverse order, and
  // the renderer was made from the window and must go first.
  std::unique_ptr<platform::SdlWindow> window;
  std::unique_ptr<engine::IRenderer> renderer;
  if (headless) {
    renderer = std::make_unique<platform::HeadlessRenderer>(windowSize);
  } else {
    platform::WindowOptions options;
    options.size = windowSize;
    platform::WindowOpenResult opened = platform::SdlWindow::Open(options);
    if (!opened.window) return Fail(opened.error);
    window = std::move(opened.window);
    renderer = platform::GlesRenderer::Create(*window, error);
    if (!renderer) return Fail(error);
  }

  // These locals are handed on by reference or pointer, to the publisher, the mixer and the
  // Devices list. They stand before the world so that they outlive it when main returns.
  platform::FilePreferences preferences(*storage);
  platform::SdlHaptics haptics;
  platform::SdlLinks links;
  platform::LocalNetwork network;
  platform::LocalPublisher publisher(*storage);
  auto audio = platform::SdlAudio::OpenOrSilent(content, headless);
  engine::AudioMixer mixer(*audio);

  // Done before the world is made, since the world takes its seed at construction.
  if (seed == 0) seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine::World world({seed, nullptr});
  engine::Assets assets(world, content);
  engine::Devices devices{storage.get(), &preferences, &haptics, &links,        &network,
                          &publisher,    audio.get(),  &mixer,   renderer.get()};
  if (!game::Boot(world, assets, devices)) return Fail("the game could not start; see the errors above");

  auto& input = world.GetSystem<engine::Input>();
  auto& drawing = world.GetSystem<engine::RenderSystem>();
  // Kept outside the loop and cleared on each pass, so its memory is used again.
  std::vector<engine::InputEvent> events;
  auto last = std::chrono::steady_clock::now();
  bool minimised = false;
  // Without vsync (software drivers, some displays) a frame would follow the last at once and
  // keep a core busy; the pacer rests between frames at the rate the game is made for.
  engine::FramePacer pacer(60);
  // With frames at 0 the count is ignored and the loop ends through a break; with 3 the passes are
  // 0, 1 and 2.
  for (int frame = 0; frames == 0 || frame < frames; ++frame) {
    // Breaks out rather than returning, so that the shutdown steps after the loop still run.
    if (stopRequested) break;
    if (window) {
      events.clear();
      window->PollEvents(events);
      for (const auto& event : events) {
        switch (event.type) {
          case engine::InputEventType::Minimised:
            minimised = true;
            // Minimising is both queued for the input system and turned into a pause. Restoring
            // and focus changes go to the world alone, and other events go to the input queue
            // alone.
            input.Queue(event);
            world.ApplicationPause(true);
            break;
          case engine::InputEventType::Restored:
            minimised = false;
            world.ApplicationPause(false);
            break;
          case engine::InputEventType::FocusGained:
            world.ApplicationFocus(true);
            break;
          case engine::InputEventType::FocusLost:
            world.ApplicationFocus(false);
            break;
          default:
            input.Queue(event);
            break;
        }
      }
      // Tested after the events are handed out, and before a frame is spent on a window that is
      // closing.
      if (window->QuitRequested()) break;
      // Asked for on each pass because the drawable area can change while the game runs.
      glm::ivec2 drawable = window->DrawableSize();
      input.SetScreenSize(glm::vec2(drawable));
      if (minimised) {
        // Nothing is drawn while the window is hidden; the game waits.
        window->WaitWhileMinimised();
        // Drops the hidden time from the next frame's length. Without this, a window minimised for
        // 30 seconds would come back with one step of 30 seconds.
        last = std::chrono::steady_clock::now();
        continue;
      }
    } else {
      input.SetScreenSize(glm::vec2(windowSize));
    }
    // In real time the step runs from the start of the last frame to the start of this one, so the
    // pacer's rest is counted in it.
    auto now = std::chrono::steady_clock::now();
    // Headless runs and runs of a given length step by fixed frames, so they repeat exactly.
    float dt = headless || frames > 0 ? 1.0f / 60.0f : std::chrono::duration<float>(now - last).count();
    last = now;
    // The world steps first, then the publisher runs its due callbacks, so what they change can
    // show in the frame drawn below. All three updates share one dt and therefore one notion of
    // time.
    world.Step(dt);
    publisher.Update(dt);
    haptics.Update(dt);
    drawing.Draw();
    if (window) window->Present();
    // Runs of a set length and headless runs skip the rest and go as fast as they can.
    if (window && frames == 0) {
      // Held as a double because a float is too coarse here: at a count of 100000 seconds its
      // steps are 1/128 s, about half a frame.
      double done =
          std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer.WaitAfterFrame(done)));
    }
  }
  // Comes before the save so that preferences set while the world handles the quit are written
  // too.
  world.ApplicationQuit();
  preferences.Save();
  // Saved last, from the renderer that drew the final frame. A failure here changes the exit
  // status, but the preferences have been saved by then.
  if (!screenshot.empty() && !renderer->SavePng(screenshot))
    return Fail("could not save the screenshot " + screenshot);
  return 0;
}
