#include "game/boot/Client.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Publisher.h"
#include "engine/scene/World.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/timers/CornerTimersFeature.h"
#include "game/framework/timers/TimeScaleFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/movement/MoveFeature.h"

namespace game {
namespace {

struct ClientStatics {
  engine::Handle<Client> baseInstance;
  bool installed = false;
};

/// Binds a feature made by the root under its own type and the interfaces it serves.
template <typename T, typename... Interfaces>
T& BindFeature(engine::Services& services, std::unique_ptr<T> feature) {
  T& bound = services.Own<T, Interfaces...>(std::move(feature));
  return bound;
}

}  // namespace

Client* Client::BaseInstance(engine::World& world) {
  return world.Statics<ClientStatics>().baseInstance.Get();
}

void Client::InstallBindings() { InitializeBindings(); }

void Client::InitializeBindings() {
  auto& statics = world().Statics<ClientStatics>();
  // One container serves the whole run: a later root finds it installed and binds nothing.
  if (_bindingsInitialized || statics.installed) return;
  InjectorDiBindings();
  CoreFeatureBindings();
  FeatureBindings();
  // The container injects every queued instance.
  auto& services = world().services;
  services.Inject(_interstitialCheckFeature);
  services.Inject(_monoService);
  services.Inject(_moveFeature);
  services.Inject(_runtimeUIFeature);
  services.Inject(_sceneFeature);
  services.Inject(_adsFeature);
  services.Inject(_afkFeature);
  services.Inject(_timerFeature);
  services.Inject(_cornerTimersFeature);
  services.Inject(_playerBoostFeature);
  _bindingsInitialized = true;
  statics.installed = true;
}

void Client::InjectorDiBindings() {
  world().services.Own<DiInstanceGenerator>(std::make_unique<DiInstanceGenerator>(world()));
}

namespace {
/// The save store: made by the container when first asked for.
void BindSaveStore(engine::Services& services) { services.BindLazy<JsonSaveFeature, ISaveFeature>(); }
}  // namespace

void Client::CoreFeatureBindings() {
  auto& services = world().services;
  auto* assets = services.Get<engine::Assets>();
  BindSaveStore(services);
  auto interstitialCheck = std::make_unique<InterstitialCheckFeature>();
  interstitialCheck->Initialize(
      assets != nullptr ? assets->Load<InterstitialParameters>("Configs/InterstitialParameters") : nullptr);
  _interstitialCheckFeature = &BindFeature(services, std::move(interstitialCheck));
  _monoService = &BindFeature(services, std::make_unique<MonoFeature>(world()));
  _moveFeature = &BindFeature(services, std::make_unique<MoveFeature>());
  _runtimeUIFeature =
      &BindFeature<RuntimeUIFeature, IOverlayUi>(services, std::make_unique<RuntimeUIFeature>());
  auto sceneFeature = std::make_unique<SceneFeature>(world());
  sceneFeature->Initialize(assets != nullptr ? assets->Load<SceneFeatureConfig>("SceneConfig") : nullptr);
  _sceneFeature = &BindFeature<SceneFeature, ISceneLeaveSignal>(services, std::move(sceneFeature));
  _adsFeature = &BindFeature<AdsFeature, IPopupInterstitials>(services, std::make_unique<AdsFeature>());
}

void Client::FeatureBindings() {
  auto& services = world().services;
  // Made by the container when first asked for.
  services.BindLazy<TimeScaleFeature>();
  _afkFeature = &BindFeature<AfkFeature, IPopupPause>(services, std::make_unique<AfkFeature>());
  _timerFeature = &BindFeature(services, std::make_unique<TimerFeature>());
  _cornerTimersFeature = &BindFeature(services, std::make_unique<CornerTimersFeature>());
  _playerBoostFeature = &BindFeature(services, std::make_unique<PlayerBoostFeature>());
}

bool Client::SetupSingleton() {
  auto& statics = world().Statics<ClientStatics>();
  if (Client* surviving = statics.baseInstance.Get(); surviving != nullptr && surviving != this) {
    engine::Log::Error("Client singleton already exists! Destroying duplicate instance.");
    world().Destroy(object());
    return false;
  }
  statics.baseInstance = engine::Handle<Client>(this);
  world().KeepAcrossLoads(object());
  return true;
}

void Client::InitInitializableCoreFeatures() {
  // The publisher's services are set up once per run, before anything asks them.
  if (auto* publisher = world().services.Get<engine::IPublisher>()) publisher->Setup();
  if (_runtimeUIFeature != nullptr) _runtimeUIFeature->Initialize();
  if (_moveFeature != nullptr) _moveFeature->Initialize();
  if (_adsFeature != nullptr) _adsFeature->Initialize();
}

void Client::InitInitializableFeatures() {
  if (_afkFeature != nullptr) _afkFeature->Initialize();
  if (_timerFeature != nullptr) _timerFeature->Initialize();
  if (_playerBoostFeature != nullptr) _playerBoostFeature->Initialize();
}

void Client::StartContainerServices() {
  if (_cornerTimersFeature != nullptr) _cornerTimersFeature->Initialize();
}

void Client::InitializeFeatures() {
  InitInitializableCoreFeatures();
  InitInitializableFeatures();
}

void Client::AddLoadingScreen() {}

void Client::OnCreated() {
  if (!SetupSingleton()) {
    if (Client* surviving = BaseInstance(world())) surviving->AddLoadingScreen();
    return;
  }
  // The bridge from the world's frames to the hub, on an object of its own.
  engine::Object& bridge = world().CreateObject("MonoServiceInjector");
  world().KeepAcrossLoads(bridge);
  auto& injector = bridge.AddComponent<MonoServiceInjector>();
  if (_monoService != nullptr) _monoService->SetMonoInjector(&injector);
  InitInitializableCoreFeatures();
  InitInitializableFeatures();
  StartContainerServices();
  if (_sceneFeature != nullptr) {
    loadingScreenConnection_ = _sceneFeature->OnSceneLoaded.AddOwned(engine::Handle<engine::Thing>(this),
                                                                     [this] { AddLoadingScreen(); });
  }
}

void Client::OnDestroyed() {
  if (_sceneFeature != nullptr && loadingScreenConnection_)
    _sceneFeature->OnSceneLoaded.Remove(loadingScreenConnection_);
}

void Client::Describe(engine::Schema<Client>& client) {
  client.Base<engine::Component>()
      .Service(&Client::_monoService)
      .Service(&Client::_runtimeUIFeature)
      .Service(&Client::_sceneFeature)
      .Service(&Client::_moveFeature)
      .Service(&Client::_interstitialCheckFeature)
      .Service(&Client::_adsFeature)
      .Service(&Client::_afkFeature)
      .Service(&Client::_timerFeature)
      .Service(&Client::_cornerTimersFeature)
      .Service(&Client::_playerBoostFeature);
}

}  // namespace game
