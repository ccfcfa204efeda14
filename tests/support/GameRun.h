#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/Assets.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "platform/device/FilePreferences.h"
#include "platform/device/MemoryStorage.h"
#include "support/FakeHaptics.h"
#include "support/FakeLinks.h"
#include "support/FakePublisher.h"

namespace engine {
class IRenderer;
}

namespace support {

/// The whole game without a window: a fresh world on scripted devices (storage in memory
/// unless another is given, a manual clock, a scripted publisher), on any content folder. It
/// steps time, holds the stick and taps as a player would. Whole-game tests and the autoplayer
/// both play through it.
class GameRun {
 public:
  /// The screen that the stick and taps are measured on, in pixels.
  static constexpr engine::Vec2 kScreen{540, 960};

  GameRun();
  virtual ~GameRun();

  /// Boots on the content at `root` and loads `scene` when given (any scene of the content,
  /// listed in the build or not), else the build's first. False when the game could not start.
  bool Start(const std::filesystem::path& root, const std::string& scene = "");
  /// Ends the run and starts a new one on the same device (storage, preferences, clock).
  bool Restart(const std::string& scene = "");

  /// Advances game time in frames of 1/60 s.
  void Step(double seconds);
  void StepFrames(int frames);
  /// Steps frames until `done` holds, at most `seconds`; true when it held.
  template <typename Done>
  bool StepUntil(Done&& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      StepFrames(1);
    }
    return done();
  }
  /// Steps until the loading cover that comes up after each scene load has lifted (at most a
  /// few seconds); until then it holds the player and takes the taps.
  void StepPastCover();
  /// Holds the stick (x right, y up; length up to 1) until released with {0, 0}.
  void Stick(engine::Vec2 direction);
  engine::Vec2 stick() const { return stick_; }
  /// Presses and releases a pointer at a pixel of the screen, one frame apart.
  void Tap(engine::Vec2 pixel);
  /// The active object of that name, or the object at a path ("Exit Next/Pad/Disc") whose
  /// first name is an active object's; throws when there is none.
  engine::Object& Find(const std::string& name);
  /// Destroys the world (a quit is not signalled; `Restart` does that).
  void End();

  /// The storage the game saves to: `storage` unless set before `Start`.
  engine::IStorage* storageInUse = nullptr;
  /// What draws the frames; none unless set before `Start`.
  engine::IRenderer* renderer = nullptr;
  uint64_t seed = 1;

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::Assets> assets;
  platform::MemoryStorage storage;
  std::unique_ptr<platform::FilePreferences> preferences;
  FakePublisher publisher;
  FakeHaptics haptics;
  FakeLinks links;
  std::unique_ptr<engine::SilentAudioDevice> audio;
  std::unique_ptr<engine::AudioMixer> mixer;

 private:
  engine::Vec2 stick_{0, 0};
  std::filesystem::path root_;
};

}  // namespace support
