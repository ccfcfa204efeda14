/*
 * Takes a bare world to its first running scene: types first, then services, then the drawing and
 * interface systems, then the build list and scene builder, and last the load itself. The order
 * matters at the end, where the builder must be set before LoadScene so that the first scene goes
 * through it too.
 */
#include "game/boot/Boot.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioMixer.h"
#include "engine/content/Assets.h"
#include "engine/content/BuildList.h"
#include "engine/core/Haptics.h"
#include "engine/core/Links.h"
#include "engine/core/Log.h"
#include "engine/core/Network.h"
#include "engine/core/Preferences.h"
#include "engine/core/Publisher.h"
#include "engine/core/Storage.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/ApplicationVersion.h"
#include "game/boot/Client.h"
#include "game/boot/GameTypes.h"
#include "game/boot/PlayerLocator.h"
#include "game/framework/scene/SceneFeatureConfig.h"

namespace game {

bool Boot(engine::World& world, engine::Assets& assets, const engine::Devices& devices) {
  RegisterGameTypes(world);
  auto& services = world.services;
  services.Bind<engine::World>(&world);
  services.Bind<engine::Assets>(&assets);
  services.Own<ApplicationVersion, IApplicationVersion>(std::make_unique<ApplicationVersion>());
  services.Own<PlayerLocator, IPlayerLocator>(std::make_unique<PlayerLocator>(world));
  // A null device is left unbound, so code that asks for its service has to cope without one.
  if (devices.storage != nullptr) services.Bind<engine::IStorage>(devices.storage);
  if (devices.preferences != nullptr) services.Bind<engine::IPreferences>(devices.preferences);
  if (devices.haptics != nullptr) services.Bind<engine::IHaptics>(devices.haptics);
  if (devices.links != nullptr) services.Bind<engine::ILinks>(devices.links);
  if (devices.network != nullptr) services.Bind<engine::INetwork>(devices.network);
  if (devices.publisher != nullptr) services.Bind<engine::IPublisher>(devices.publisher);
  if (devices.audio != nullptr) services.Bind<engine::IAudioDevice>(devices.audio);
  if (devices.mixer != nullptr) services.Bind<engine::AudioMixer>(devices.mixer);
  auto& drawing = world.GetSystem<engine::RenderSystem>();
  drawing.SetRenderer(devices.renderer);
  auto& interface = world.GetSystem<engine::UiSystem>();
  // The callback holds the UiSystem by reference and fetches its layer anew on each call.
  drawing.buildInterface = [&interface](engine::UiLayer& layer) { layer = interface.Layer(); };
  if (devices.renderer != nullptr) interface.SetTextMeasure(&devices.renderer->TextMeasure());

  auto buildList = assets.Load<engine::BuildList>("BuildList");
  if (!buildList || buildList->scenes.empty()) {
    engine::Log::Error("[Boot] The content has no BuildList with at least one scene");
    return false;
  }
  world.buildList = buildList->scenes;
  // The composition root is made once per run, when the first shelter (a scene of the scene
  // map) becomes the active scene and before that shelter's own objects are made.
  auto sceneMap = assets.Load<SceneFeatureConfig>("SceneConfig");
  // The builder stays with the world after Boot returns, so assets, captured by reference, must
  // outlive later scene loads.
  world.SetSceneBuilder([&assets, sceneMap](engine::World& builtWorld, engine::Scene& scene) {
    bool shelter =
        sceneMap && std::any_of(sceneMap->sceneMapping.begin(), sceneMap->sceneMapping.end(),
                                [&](const SceneMappingEntry& entry) {
                                  // Compares without folder or extension: an entry
                                  // "Scenes/Shelter1.scene" matches a scene named "Shelter1".
                                  return std::filesystem::path(entry.ScenePath).stem() == scene.name();
                                });
    // Skipped once a Client has claimed its place in SetupSingleton.
    if (shelter && Client::BaseInstance(builtWorld) == nullptr) assets.Instantiate("Client");
    return assets.BuildScene(scene);
  });
  // A load that succeeds but leaves the scene unbuilt still counts as a failed boot.
  return world.LoadScene(world.buildList.front()) && world.lastSceneBuilt();
}

}  // namespace game
