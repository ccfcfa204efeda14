#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Services.h"
#include "engine/scene/World.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/core/DiInstanceGenerator.h"

namespace game {

/// One feature made by the composition root, with how to bind it: under its own type and the
/// interfaces it serves. Made with `FeatureBinding::Of<T, Interfaces...>(std::move(feature))`.
struct FeatureBinding {
  BaseFeature<>* feature = nullptr;
  std::function<void(engine::Services&)> bind;
  std::function<void(engine::Services&)> inject;

  template <typename T, typename... Interfaces>
  static FeatureBinding Of(std::unique_ptr<T> made) {
    T* raw = made.get();
    auto owned = std::make_shared<std::unique_ptr<T>>(std::move(made));
    return FeatureBinding{
        raw, [owned](engine::Services& services) { services.Own<T, Interfaces...>(std::move(*owned)); },
        [raw](engine::Services& services) { services.Inject(raw); }};
  }
};

/// Binds the instance generator over the container.
class DiInstanceGeneratorInstaller {
 public:
  void InstallBindings(engine::World& world) {
    world.services.Own<DiInstanceGenerator>(std::make_unique<DiInstanceGenerator>(world));
  }
};

/// Binds each listed feature, in list order, and queues it for injection; the core installer
/// first binds the save store, which the container makes when first asked for.
class CoreFeatureInstaller {
 public:
  explicit CoreFeatureInstaller(std::vector<FeatureBinding> features,
                                std::function<void(engine::Services&)> saveStore)
      : _features(std::move(features)), saveStore_(std::move(saveStore)) {}
  void InstallBindings(engine::Services& services, std::vector<FeatureBinding>& queued) {
    if (saveStore_) saveStore_(services);
    for (auto& feature : _features) {
      feature.bind(services);
      queued.push_back(feature);
    }
  }

 private:
  std::vector<FeatureBinding> _features;
  std::function<void(engine::Services&)> saveStore_;
};

/// Binds the features the container makes itself, then each listed feature as the core
/// installer does.
class FeatureInstaller {
 public:
  FeatureInstaller(std::vector<FeatureBinding> features, std::function<void(engine::Services&)> containerMade)
      : _features(std::move(features)), containerMade_(std::move(containerMade)) {}
  void InstallBindings(engine::Services& services, std::vector<FeatureBinding>& queued) {
    if (containerMade_) containerMade_(services);
    for (auto& feature : _features) {
      feature.bind(services);
      queued.push_back(feature);
    }
  }

 private:
  std::vector<FeatureBinding> _features;
  std::function<void(engine::Services&)> containerMade_;
};

/// Binds three given services as singletons under their own types; the start-up does not use it.
template <typename Ads, typename Currencies, typename Timer>
class AdditionalFeatureInstaller {
 public:
  AdditionalFeatureInstaller(Ads* ads, Currencies* currencies, Timer* timer)
      : _adsFeature(ads), _currenciesFeature(currencies), _timerFeature(timer) {}
  void InstallBindings(engine::Services& services) {
    if (_adsFeature != nullptr) services.Bind<Ads>(_adsFeature);
    if (_currenciesFeature != nullptr) services.Bind<Currencies>(_currenciesFeature);
    if (_timerFeature != nullptr) services.Bind<Timer>(_timerFeature);
  }

 private:
  Ads* _adsFeature;
  Currencies* _currenciesFeature;
  Timer* _timerFeature;
};

}  // namespace game
