/*
 * Builds the run-long features, hands them to the world's service container and starts them. Work
 * comes in two phases: InitializeBindings creates, binds and injects the features, while OnCreated
 * claims the singleton place, makes the frame bridge and calls the Initialize methods. The root's
 * raw pointers link the two phases, as ownership of the features goes into the bindings.
 * ClientStatics records per world which root survived and, separately, whether the bindings were
 * made. The bindings must be in place before OnCreated runs, since it passes over a feature whose
 * pointer is null.
 */
#include "game/boot/Client.h"

#include "game/boot/MetaUnlockTargets.h"
#include "game/boot/SoftMoneyPurse.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Publisher.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/hints/HintsFeature.h"
#include "game/economy/offers/BannerFeature.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/ads/AfkFeature.h"
#include "game/framework/ads/InterstitialCheckFeature.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/framework/core/Installers.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/JsonSaveFeature.h"
#include "game/framework/scene/SceneFeature.h"
#include "game/framework/timers/CornerTimersFeature.h"
#include "game/framework/timers/TimeScaleFeature.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/fade/FadeObjectBlockingPlayerFeature.h"
#include "game/kit/haptics/HapticFeature.h"
#include "game/kit/haptics/HapticManager.h"
#include "game/kit/movement/MoveFeature.h"
#include "game/meta/boosts/CapacityBoosts.h"
#include "game/meta/boosts/SpeedBoostFeature.h"
#include "game/meta/crew_speed/BotsSpeedFeature.h"
#include "game/meta/daily_rewards/DailyRewardFeature.h"
#include "game/meta/daily_tasks/DailyTaskFeature.h"
#include "game/meta/delayed_unlocks/DelayedUnlockerFeature.h"
#include "game/meta/delayed_unlocks/LoadingScreen.h"
#include "game/meta/delayed_unlocks/SettingsFeature.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "game/meta/level_rewards/LevelRestartProvider.h"
#include "game/meta/offline_income/OfflineIncomeFeature.h"
#include "game/meta/progression/PlayerProgressionFeature.h"
#include "game/meta/shop/ShopFeature.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"
#include "game/meta/special_offers/SituationalShowFeature.h"
#include "game/shelter/rooms/RoomProgressFeature.h"

namespace game {
namespace {

// Kept in the world instead of in C++ statics, so two worlds in one process each have their own
// root and their own bindings. Once true, installed is not set back, whatever becomes of the root
// that set it.
struct ClientStatics {
  engine::Handle<Client> baseInstance;
  bool installed = false;
};

}  // namespace

// Gives null until a Client has passed SetupSingleton in this world; Boot's scene builder relies
// on that to decide whether to instantiate one.
Client* Client::BaseInstance(engine::World& world) {
  return world.Statics<ClientStatics>().baseInstance.Get();
}

void Client::InstallBindings() { InitializeBindings(); }

// Does its work at most once per world. The first flag stops a repeated call on the same instance,
// the second stops any other Client in that world.
void Client::InitializeBindings() {
  auto& statics = world().Statics<ClientStatics>();
  // One container serves the whole run: a later root finds it installed and binds nothing.
  if (_bindingsInitialized || statics.installed) return;
  // The generator comes first, then the core features, then the rest. The last two steps collect
  // their instances in queued_, and injection waits for both, so a core feature can depend on a
  // service that FeatureBindings adds.
  InjectorDiBindings();
  CoreFeatureBindings();
  FeatureBindings();
  // The container injects every queued instance, once all are bound.
  for (auto& feature : queued_) feature.inject(world().services);
  // Emptied so that no feature can be injected a second time from this list.
  queued_.clear();
  _bindingsInitialized = true;
  // Set at the very end, so a true value means the container was filled and the queued features
  // were injected.
  statics.installed = true;
}

void Client::InjectorDiBindings() { DiInstanceGeneratorInstaller().InstallBindings(world()); }

// Creates each core feature, notes its raw pointer in the root, then moves the unique_ptr into a
// binding. The pointer has to be taken before the move, which leaves the unique_ptr empty; it
// stays valid afterwards because the feature itself does not change address.
void Client::CoreFeatureBindings() {
  auto* assets = world().services.Get<engine::Assets>();
  // The type_identity argument carries only a type, from which T is deduced, so one lambda serves
  // every kind of model. Without an Assets service it gives null, and the features are still made.
  auto load = [assets](auto type, std::string_view path) {
    using T = typename decltype(type)::type;
    return assets != nullptr ? assets->Load<T>(path) : nullptr;
  };
  // Two features take their models at once, before anything is injected.
  auto interstitialCheck = std::make_unique<InterstitialCheckFeature>();
  interstitialCheck->Initialize(
      load(std::type_identity<InterstitialParameters>(), "Configs/InterstitialParameters"));
  _interstitialCheckFeature = interstitialCheck.get();
  auto mono = std::make_unique<MonoFeature>(world());
  _monoService = mono.get();
  auto move = std::make_unique<MoveFeature>();
  _moveFeature = move.get();
  auto runtimeUi = std::make_unique<RuntimeUIFeature>();
  _runtimeUIFeature = runtimeUi.get();
  auto delayedUnlocker = std::make_unique<DelayedUnlockerFeature>();
  _delayedUnlockerFeature = delayedUnlocker.get();
  // The same asset that Boot reads to tell which scenes are shelters, so both work from one scene
  // map.
  auto sceneMap = load(std::type_identity<SceneFeatureConfig>(), "SceneConfig");
  auto currencies = std::make_unique<CurrenciesFeature>();
  _currenciesFeature = currencies.get();
  auto scene = std::make_unique<SceneFeature>(world());
  scene->Initialize(sceneMap);
  _sceneFeature = scene.get();
  auto ads = std::make_unique<AdsFeature>();
  _adsFeature = ads.get();
  auto analytics = std::make_unique<AnalyticsFeature>();
  _analyticsFeature = analytics.get();

  std::vector<FeatureBinding> features;
  // From here on the local unique_ptrs are emptied one by one; use the root's members to reach a
  // feature.
  features.push_back(FeatureBinding::Of(std::move(interstitialCheck)));
  features.push_back(FeatureBinding::Of(std::move(mono)));
  features.push_back(FeatureBinding::Of(std::move(move)));
  // The types after the first are interfaces the feature is also bound under, so users can ask for
  // IOverlayUi without knowing the concrete class. A feature that gains an interface needs it
  // added here as well.
  features.push_back(FeatureBinding::Of<RuntimeUIFeature, IOverlayUi>(std::move(runtimeUi)));
  features.push_back(FeatureBinding::Of<SceneFeature, ISceneLeaveSignal>(std::move(scene)));
  features.push_back(FeatureBinding::Of(std::move(currencies)));
  features.push_back(FeatureBinding::Of<AdsFeature, IPopupInterstitials>(std::move(ads)));
  features.push_back(FeatureBinding::Of<AnalyticsFeature, IPopupActionAnalytics, ISceneTransitionAnalytics>(
      std::move(analytics)));
  features.push_back(FeatureBinding::Of<DelayedUnlockerFeature, IDelayedUnlocks>(std::move(delayedUnlocker)));
  CoreFeatureInstaller(std::move(features), [this](engine::Services& services) {
    // The save feature is only registered here and is made when something first asks for it,
    // whereas the purse below is constructed as soon as this callback runs.
    services.BindLazy<JsonSaveFeature, ISaveFeature>();
    // Paid activators spend through the run's money manager.
    services.Own<SoftMoneyPurse, ISoftMoneyPurse>(std::make_unique<SoftMoneyPurse>(world()));
  }).InstallBindings(world().services, queued_);
}

// Follows the same scheme as CoreFeatureBindings: create, keep the raw pointer, move into a
// binding. No content is loaded here; the features that need a model get it later, in
// InitInitializableFeatures.
void Client::FeatureBindings() {
  auto roomProgress = std::make_unique<RoomProgressFeature>();
  _roomProgressFeature = roomProgress.get();
  auto afk = std::make_unique<AfkFeature>();
  _afkFeature = afk.get();
  auto settings = std::make_unique<SettingsFeature>();
  _settingsFeature = settings.get();
  auto level = std::make_unique<LevelFeature>();
  _levelFeature = level.get();
  auto offlineIncome = std::make_unique<OfflineIncomeFeature>();
  _offlineIncomeFeature = offlineIncome.get();
  auto hints = std::make_unique<HintsFeature>();
  _hintsFeature = hints.get();
  auto shop = std::make_unique<ShopFeature>();
  _shopFeature = shop.get();
  auto endlessOffer = std::make_unique<EndlessOfferFeature>();
  _endlessOfferFeature = endlessOffer.get();
  auto haptic = std::make_unique<HapticFeature>();
  _hapticFeature = haptic.get();
  auto timer = std::make_unique<TimerFeature>();
  _timerFeature = timer.get();
  auto cornerTimers = std::make_unique<CornerTimersFeature>();
  _cornerTimersFeature = cornerTimers.get();
  auto fade = std::make_unique<FadeObjectBlockingPlayerFeature>();
  _fadeObjectBlockingPlayerFeature = fade.get();
  auto loadingScreen = std::make_unique<LoadingScreenFeature>();
  _loadingScreenFeature = loadingScreen.get();
  auto banner = std::make_unique<BannerFeature>();
  _bannerFeature = banner.get();
  auto playerBoost = std::make_unique<PlayerBoostFeature>();
  _playerBoostFeature = playerBoost.get();
  auto progression = std::make_unique<PlayerProgressionFeature>();
  _playerProgressionFeature = progression.get();
  auto dailyTasks = std::make_unique<DailyTaskFeature>();
  _dailyTaskFeature = dailyTasks.get();

  std::vector<FeatureBinding> features;
  // Made here and never initialised: it only records the pads that report.
  features.push_back(FeatureBinding::Of<RoomProgressFeature, IRoomProgress>(std::move(roomProgress)));
  features.push_back(FeatureBinding::Of<AfkFeature, IPopupPause>(std::move(afk)));
  features.push_back(FeatureBinding::Of(std::move(settings)));
  features.push_back(FeatureBinding::Of(std::move(level)));
  features.push_back(FeatureBinding::Of<OfflineIncomeFeature, IOfflineIncomeStart>(std::move(offlineIncome)));
  features.push_back(FeatureBinding::Of(std::move(hints)));
  features.push_back(FeatureBinding::Of<ShopFeature, IShopOpener>(std::move(shop)));
  features.push_back(FeatureBinding::Of(std::move(endlessOffer)));
  features.push_back(FeatureBinding::Of(std::move(haptic)));
  features.push_back(FeatureBinding::Of(std::move(timer)));
  features.push_back(FeatureBinding::Of(std::move(cornerTimers)));
  features.push_back(FeatureBinding::Of(std::move(fade)));
  features.push_back(FeatureBinding::Of(std::move(loadingScreen)));
  features.push_back(FeatureBinding::Of(std::move(playerBoost)));
  features.push_back(FeatureBinding::Of(std::move(banner)));
  features.push_back(
      FeatureBinding::Of<PlayerProgressionFeature, IPlayerProgression>(std::move(progression)));
  features.push_back(FeatureBinding::Of<DailyTaskFeature, IDailyTaskProgress>(std::move(dailyTasks)));
  auto starAnimation = std::make_unique<StarAnimationFeature>();
  _starAnimationFeature = starAnimation.get();
  features.push_back(FeatureBinding::Of(std::move(starAnimation)));
  // The features the container makes itself, when first asked for.
  FeatureInstaller(std::move(features), [this](engine::Services& services) {
    // The root keeps no pointers to these. Code that needs one asks the container by type, as
    // StartContainerServices does for SpeedBoostFeature.
    services.BindLazy<TimeScaleFeature>();
    services.BindLazy<DailyRewardFeature, IDailyBonus>();
    services.BindLazy<SituationalShowFeature>();
    services.BindLazy<SpeedBoostFeature>();
    services.BindLazy<RewardsValueFeature>();
    services.BindLazy<PlayerCapacityBoostFeature>();
    services.BindLazy<WorkerCapacityBoostFeature>();
    services.BindLazy<BotsSpeedFeature, IBotsSpeed>();
    services.BindLazy<PurchaseRewardFeature>();
    // Made at once instead of lazily, as it is constructed with the world.
    services.Own<MetaUnlockTargets, IDelayedUnlockTargets>(std::make_unique<MetaUnlockTargets>(world()));
  }).InstallBindings(world().services, queued_);
}

// Claims the root's place for this instance, or gives way to the one that already holds it. On
// false the object has been handed to Destroy, so the caller must stop setting up, as OnCreated
// does.
bool Client::SetupSingleton() {
  auto& statics = world().Statics<ClientStatics>();
  // The comparison with this lets the surviving root call the method again without destroying
  // itself.
  if (Client* surviving = statics.baseInstance.Get(); surviving != nullptr && surviving != this) {
    engine::Log::Error("Client singleton already exists! Destroying duplicate instance.");
    // Takes the whole object, so any other components on the duplicate go with it.
    world().Destroy(object());
    return false;
  }
  statics.baseInstance = engine::Handle<Client>(this);
  // Done only for the survivor; a duplicate kept across loads would outlast the scene it came
  // with.
  world().KeepAcrossLoads(object());
  return true;
}

// Starts the publisher and then the features made in CoreFeatureBindings. The hub, the
// interstitial check and the scene feature are not in the list: the hub gets its injector in
// OnCreated, and the other two were initialised while being bound.
void Client::InitInitializableCoreFeatures() {
  // The publisher's services are set up once per run, before anything asks them.
  if (auto* publisher = world().services.Get<engine::IPublisher>()) publisher->Setup();
  if (_runtimeUIFeature != nullptr) _runtimeUIFeature->Initialize();
  if (_moveFeature != nullptr) _moveFeature->Initialize();
  if (_currenciesFeature != nullptr) _currenciesFeature->Initialize();
  if (_adsFeature != nullptr) _adsFeature->Initialize();
  if (_analyticsFeature != nullptr) _analyticsFeature->Initialize();
  if (_delayedUnlockerFeature != nullptr) {
    auto* assets = world().services.Get<engine::Assets>();
    // The call is made even without an Assets service, with a null config in place of the loaded
    // one.
    _delayedUnlockerFeature->Initialize(
        assets != nullptr
            ? assets->Load<DelayedUnlockerConfig>("Configs/DelayedFeatureUnlockConfig/DelayedUnlocker")
            : nullptr);
  }
}

// Starts the features made in FeatureBindings, after the core ones they may build on. Four of them
// are left out: corner timers start in StartContainerServices, the loading screen in
// AddLoadingScreen, and room progress and star animation get no Initialize call from the root.
void Client::InitInitializableFeatures() {
  auto* assets = world().services.Get<engine::Assets>();
  if (_afkFeature != nullptr) _afkFeature->Initialize();
  if (_settingsFeature != nullptr) _settingsFeature->Initialize();
  // As with the delayed unlocker, a missing Assets service means a null model and not a skipped
  // call.
  if (_levelFeature != nullptr)
    _levelFeature->Initialize(assets != nullptr ? assets->Load<StarLevelModel>("Configs/StarLevelModel")
                                                : nullptr);
  if (_offlineIncomeFeature != nullptr) _offlineIncomeFeature->Initialize();
  if (_shopFeature != nullptr) _shopFeature->Initialize();
  if (_endlessOfferFeature != nullptr) _endlessOfferFeature->Initialize();
  if (_hintsFeature != nullptr) _hintsFeature->Initialize();
  if (_hapticFeature != nullptr) _hapticFeature->Initialize();
  if (_timerFeature != nullptr) _timerFeature->Initialize();
  if (_playerBoostFeature != nullptr) _playerBoostFeature->Initialize();
  if (_bannerFeature != nullptr) _bannerFeature->Initialize();
  if (_playerProgressionFeature != nullptr) _playerProgressionFeature->Initialize();
  if (_fadeObjectBlockingPlayerFeature != nullptr) {
    _fadeObjectBlockingPlayerFeature->Initialize(
        assets != nullptr ? assets->Load<FadeObjectsSettingsModel>("FadeObjectsSettings") : nullptr);
  }
  if (_dailyTaskFeature != nullptr) _dailyTaskFeature->Initialize();
}

// Runs after both Init methods, so these services start when the other features are already up.
void Client::StartContainerServices() {
  if (_cornerTimersFeature != nullptr) _cornerTimersFeature->Initialize();
  // SpeedBoostFeature was bound lazily, so this request is also what creates it if nothing has
  // asked for it before.
  if (auto* speedBoost = world().services.Get<SpeedBoostFeature>()) speedBoost->Initialize();
}

// Runs both Init methods in the order OnCreated uses. OnCreated calls them directly, so calling
// this on a root that is already set up would initialise each of those features again.
void Client::InitializeFeatures() {
  InitInitializableCoreFeatures();
  InitInitializableFeatures();
}

// Works on the surviving root and not on this, so the result is the same whichever Client it is
// called on. Without a survivor it does nothing.
void Client::AddLoadingScreen() {
  Client* root = BaseInstance(world());
  if (root != nullptr && root->_loadingScreenFeature != nullptr) root->_loadingScreenFeature->Initialize();
}

// A survivor runs the whole setup in order: bridge, core features, other features, container
// services, then the scene signal. A duplicate only has the survivor start its loading screen
// again, and it makes no bridge and no connection.
void Client::OnCreated() {
  if (!SetupSingleton()) {
    if (Client* surviving = BaseInstance(world())) surviving->AddLoadingScreen();
    return;
  }
  // The bridge from the world's frames to the hub, on an object of its own.
  engine::Object& bridge = world().CreateObject("MonoServiceInjector");
  // The hub is given a pointer to a component on this object, so the object must not go away with
  // the scene that was active when it was made.
  world().KeepAcrossLoads(bridge);
  auto& injector = bridge.AddComponent<MonoServiceInjector>();
  // Comes before the Init methods, so a feature that uses the hub while starting finds the
  // injector in place.
  if (_monoService != nullptr) _monoService->SetMonoInjector(&injector);
  InitInitializableCoreFeatures();
  InitInitializableFeatures();
  StartContainerServices();
  // From now on each loaded scene starts the loading screen again. The connection is owned by this
  // component and also kept in a member, so OnDestroyed can remove it by hand.
  if (_sceneFeature != nullptr) {
    loadingScreenConnection_ = _sceneFeature->OnSceneLoaded.AddOwned(engine::Handle<engine::Thing>(this),
                                                                     [this] { AddLoadingScreen(); });
  }
}

// A duplicate never connected, so its connection is empty and the signal is left alone.
void Client::OnDestroyed() {
  if (_sceneFeature != nullptr && loadingScreenConnection_)
    _sceneFeature->OnSceneLoaded.Remove(loadingScreenConnection_);
}

// Lists the root's feature pointers as services for the container to supply. A root that finds the
// bindings already installed sets none of them itself, so a new feature member needs a line here
// as well as its assignment in the binding methods.
void Client::Describe(engine::Schema<Client>& client) {
  client.Base<engine::Component>()
      .Service(&Client::_monoService)
      .Service(&Client::_runtimeUIFeature)
      .Service(&Client::_sceneFeature)
      .Service(&Client::_currenciesFeature)
      .Service(&Client::_moveFeature)
      .Service(&Client::_interstitialCheckFeature)
      .Service(&Client::_adsFeature)
      .Service(&Client::_analyticsFeature)
      .Service(&Client::_afkFeature)
      .Service(&Client::_timerFeature)
      .Service(&Client::_cornerTimersFeature)
      .Service(&Client::_hapticFeature)
      .Service(&Client::_fadeObjectBlockingPlayerFeature)
      .Service(&Client::_playerBoostFeature)
      .Service(&Client::_hintsFeature)
      .Service(&Client::_levelFeature)
      .Service(&Client::_bannerFeature)
      .Service(&Client::_dailyTaskFeature)
      .Service(&Client::_playerProgressionFeature)
      .Service(&Client::_offlineIncomeFeature)
      .Service(&Client::_starAnimationFeature)
      .Service(&Client::_shopFeature)
      .Service(&Client::_delayedUnlockerFeature)
      .Service(&Client::_settingsFeature)
      .Service(&Client::_loadingScreenFeature)
      .Service(&Client::_endlessOfferFeature)
      .Service(&Client::_roomProgressFeature);
}

}  // namespace game
