#include "support/GameFixture.h"

#include "engine/content/BuildList.h"
#include "engine/input/Input.h"
#include "game/boot/Boot.h"

namespace support {

GameFixture::GameFixture() = default;
GameFixture::~GameFixture() {
  assets.reset();
  world.reset();
}

void GameFixture::Boot(const std::filesystem::path& root, const std::string& scene) {
  world = std::make_unique<engine::World>(engine::World::Options{1, clock});
  assets = std::make_unique<engine::Assets>(*world, root);
  preferences = std::make_unique<platform::FilePreferences>(storage);
  audio = std::make_unique<engine::SilentAudioDevice>(root);
  mixer = std::make_unique<engine::AudioMixer>(*audio);
  engine::Devices devices{&storage,   preferences.get(), &haptics,    &links, nullptr,
                          &publisher, audio.get(),       mixer.get(), nullptr};
  ASSERT_TRUE(game::Boot(*world, *assets, devices));
  if (!scene.empty() && world->activeScene().name() != scene) {
    // Tests may load any scene of the content, listed in the build or not.
    if (world->BuildIndexOf(scene) < 0) world->buildList.push_back(scene);
    ASSERT_TRUE(world->LoadScene(scene));
  }
  auto& input = world->GetSystem<engine::Input>();
  input.SetScreenSize({540, 960});
  input.AddAxisFeed({}, [this] { return stick_; });
}

void GameFixture::BootShipped(const std::string& scene) { Boot(SHELTER_CONTENT_DIR, scene); }

void GameFixture::Restart(const std::string& scene) {
  std::filesystem::path root = assets->root();
  if (preferences) preferences->Save();
  world->ApplicationQuit();
  assets.reset();
  world.reset();
  publisher.NewRun();
  Boot(root, scene);
}

void GameFixture::BootOwn(const std::string& scene) {
  content.Write("BuildList", {{"type", "BuildList"}, {"scenes", {scene}}});
  Boot(content.root(), scene);
}

void GameFixture::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock->AdvanceSeconds(1.0 / 60);
    world->Step(1.0f / 60);
    publisher.Update(1.0 / 60);
  }
}

void GameFixture::Step(double seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5)); }

void GameFixture::Stick(engine::Vec2 direction) { stick_ = direction; }

void GameFixture::Tap(engine::Vec2 pixel) {
  auto& input = world->GetSystem<engine::Input>();
  input.Press(pixel);
  StepFrames(1);
  input.Release(pixel);
  StepFrames(1);
}

engine::Object& GameFixture::Find(const std::string& name) {
  engine::Object* found = world->Find(name);
  if (found == nullptr) throw std::runtime_error("no object named " + name);
  return *found;
}

}  // namespace support
