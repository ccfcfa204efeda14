#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Installer.h"
#include "game/framework/core/Installers.h"

namespace game {

class MonoFeature;
class RuntimeUIFeature;
class SceneFeature;
class CurrenciesFeature;
class DiInstanceGenerator;
class MoveFeature;
class InterstitialCheckFeature;
class AdsFeature;
class AnalyticsFeature;
class AfkFeature;
class TimerFeature;
class CornerTimersFeature;
class HapticFeature;
class FadeObjectBlockingPlayerFeature;
class PlayerBoostFeature;
class HintsFeature;
class LevelFeature;
class BannerFeature;
class DailyTaskFeature;
class PlayerProgressionFeature;
class OfflineIncomeFeature;
class StarAnimationFeature;
class ShopFeature;
class DelayedUnlockerFeature;
class SettingsFeature;
class LoadingScreenFeature;
class EndlessOfferFeature;
class RoomProgressFeature;

/// The composition root of the whole game. It stands first in every shelter scene; the first
/// one made in a run installs the run-long features in the world's container (before the
/// scene's other components are injected), keeps its object for the whole run, creates the
/// bridge from the world's frames to the hub and initialises the features in their fixed order.
/// A later one is a duplicate: it says so, destroys its own object and binds nothing.
class Client : public engine::Component, public engine::Installer {
 public:
  /// The root that survived, per world.
  static Client* BaseInstance(engine::World& world);

  void InstallBindings() override;
  void InitializeBindings();
  void InjectorDiBindings();
  void CoreFeatureBindings();
  void FeatureBindings();
  bool SetupSingleton();
  void InitInitializableCoreFeatures();
  void InitInitializableFeatures();
  void InitializeFeatures();
  void AddLoadingScreen();
  /// The container's start step for the services it initialises itself.
  void StartContainerServices();

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<Client>& client);

  bool _bindingsInitialized = false;
  MonoFeature* _monoService = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  MoveFeature* _moveFeature = nullptr;
  InterstitialCheckFeature* _interstitialCheckFeature = nullptr;
  AdsFeature* _adsFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  AfkFeature* _afkFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  CornerTimersFeature* _cornerTimersFeature = nullptr;
  HapticFeature* _hapticFeature = nullptr;
  FadeObjectBlockingPlayerFeature* _fadeObjectBlockingPlayerFeature = nullptr;
  PlayerBoostFeature* _playerBoostFeature = nullptr;
  HintsFeature* _hintsFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
  BannerFeature* _bannerFeature = nullptr;
  DailyTaskFeature* _dailyTaskFeature = nullptr;
  PlayerProgressionFeature* _playerProgressionFeature = nullptr;
  OfflineIncomeFeature* _offlineIncomeFeature = nullptr;
  StarAnimationFeature* _starAnimationFeature = nullptr;
  ShopFeature* _shopFeature = nullptr;
  DelayedUnlockerFeature* _delayedUnlockerFeature = nullptr;
  SettingsFeature* _settingsFeature = nullptr;
  LoadingScreenFeature* _loadingScreenFeature = nullptr;
  EndlessOfferFeature* _endlessOfferFeature = nullptr;
  RoomProgressFeature* _roomProgressFeature = nullptr;

 private:
  engine::Connection loadingScreenConnection_;
  std::vector<FeatureBinding> queued_;
};

}  // namespace game
