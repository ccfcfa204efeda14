#pragma once

#include <gtest/gtest.h>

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
#include "support/TempContent.h"

namespace support {

/// The whole game in a test, without a window: a fresh world on scripted devices (storage in
/// memory, a manual clock, a scripted publisher), booted on either the shipped content or a
/// few lines of the test's own. Steps time, moves the stick and taps as a player would.
class GameFixture : public testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  /// Boots on the game's own content and loads its first scene (or `scene`).
  void BootShipped(const std::string& scene = "");
  /// Boots on the test's own content: write files with `content.Write` first. A BuildList
  /// naming `scene` is written for it.
  void BootOwn(const std::string& scene);
  /// Ends the run and starts a new one on the same device (storage, preferences, clock).
  void Restart(const std::string& scene = "");

  /// Advances game time in frames of 1/60 s.
  void Step(double seconds);
  void StepFrames(int frames);
  /// Holds the stick (x right, y up; length up to 1) until released with {0, 0}.
  void Stick(engine::Vec2 direction);
  /// Presses and releases a pointer at a pixel of the 540x960 screen, one frame apart.
  void Tap(engine::Vec2 pixel);
  engine::Object& Find(const std::string& name);

  TempContent content;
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
  void Boot(const std::filesystem::path& root, const std::string& scene);
  engine::Vec2 stick_{0, 0};
};

}  // namespace support
