/*
 * Builds the game around scripted devices, drives it frame by frame and tears it down. `Start`
 * wires the devices and boots, `StepFrames` moves clock, world and publisher together, and
 * `Restart` quits, saves and starts again on the members that outlive a run. The stick is pulled,
 * not pushed: an axis feed reads `stick_`.
 */
#include "support/GameRun.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "game/boot/Boot.h"

namespace support {

GameRun::GameRun() = default;
GameRun::~GameRun() { End(); }

void GameRun::End() {
  // The assets were built on a reference to the world, so they go first.
  assets.reset();
  world.reset();
}

bool GameRun::Start(const std::filesystem::path& root, const std::string& scene) {
  root_ = root;
  if (storageInUse == nullptr) storageInUse = &storage;
  world = std::make_unique<engine::World>(engine::World::Options{seed, clock});
  assets = std::make_unique<engine::Assets>(*world, root);
  preferences = std::make_unique<platform::FilePreferences>(*storageInUse);
  audio = std::make_unique<engine::SilentAudioDevice>(root);
  mixer = std::make_unique<engine::AudioMixer>(*audio);
  engine::Devices devices{storageInUse, preferences.get(), &haptics,    &links,  nullptr,
                          &publisher,   audio.get(),       mixer.get(), renderer};
  if (!game::Boot(*world, *assets, devices)) return false;
  if (!scene.empty() && world->activeScene().name() != scene) {
    // A scene outside the build list is appended to it before it is loaded.
    if (world->BuildIndexOf(scene) < 0) world->buildList.push_back(scene);
    if (!world->LoadScene(scene)) return false;
  }
  auto& input = world->GetSystem<engine::Input>();
  input.SetScreenSize(kScreen);
  input.AddAxisFeed({}, [this] { return stick_; });
  return true;
}

void GameRun::StepPastCover() {
  // The result is dropped: a cover still up after 180 frames raises no error here.
  StepUntil([this] { return world->Find("LoadingScreen") == nullptr; }, 3);
}

bool GameRun::Restart(const std::string& scene) {
  // The quit lets the savers write, preferences among them; then the preferences go to disk.
  if (world) world->ApplicationQuit();
  if (preferences) preferences->Save();
  End();
  // The publisher outlives the world, so callbacks from the ended run must be dropped before the
  // next one starts.
  publisher.NewRun();
  return Start(root_, scene);
}

void GameRun::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first so that the world's step sees this frame's time; queued publisher
    // answers arrive after that step.
    clock->AdvanceSeconds(1.0 / 60);
    world->Step(1.0f / 60);
    publisher.Update(1.0 / 60);
  }
}

// Rounds to the nearest frame: 0.51 s gives 30.6, plus 0.5 is 31.1, so 31 frames.
void GameRun::Step(double seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5)); }

void GameRun::Stick(engine::Vec2 direction) { stick_ = direction; }

void GameRun::Tap(engine::Vec2 pixel) {
  auto& input = world->GetSystem<engine::Input>();
  input.Press(pixel);
  StepFrames(1);
  input.Release(pixel);
  StepFrames(1);
}

engine::Object& GameRun::Find(const std::string& name) {
  // A path starts at an active object of that name; the rest is found under it, active or not.
  size_t slash = name.find('/');
  // "Exit Next/Pad/Disc" looks up "Exit Next" in the world, then "Pad/Disc" below it. Without a
  // slash the whole name is looked up.
  engine::Object* found = world->Find(name.substr(0, slash));
  if (found != nullptr && slash != std::string::npos) {
    engine::Transform* below = found->transform().Find(name.substr(slash + 1));
    found = below != nullptr ? &below->object() : nullptr;
  }
  if (found == nullptr) throw std::runtime_error("no object named " + name);
  return *found;
}

}  // namespace support
