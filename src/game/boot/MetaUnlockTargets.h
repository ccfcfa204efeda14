/*
 * Translates a feature kind into a call on the service that owns it, once to ask whether it is
 * open and once to open it. Both methods look the service up in the world on each call and keep no
 * pointer, so a feature bound later is still found. The two switches have to cover the same kinds,
 * or a kind could be opened without ever being seen as open.
 */
#pragma once

#include "engine/scene/World.h"
#include "game/meta/daily_tasks/DailyTaskFeature.h"
#include "game/meta/delayed_unlocks/DelayedUnlockerFeature.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "game/meta/progression/PlayerProgressionFeature.h"
#include "game/meta/shop/ShopFeature.h"

namespace game {

/// Serves the delayed unlocks from the run's meta features: each kind is opened through its
/// own feature, which keeps its own flag. A feature that is not bound stays shut.
class MetaUnlockTargets : public IDelayedUnlockTargets {
 public:
  explicit MetaUnlockTargets(engine::World& world) : world_(world) {}

  bool IsUnlocked(FeatureType type) override {
    switch (type) {
      case FeatureType::Shop:
        if (auto* shop = world_.services.Get<ShopFeature>()) return shop->IsShopUnlocked();
        return false;
      case FeatureType::EndlessOffer:
        if (auto* offer = world_.services.Get<EndlessOfferFeature>()) return offer->IsUnlocked();
        return false;
      case FeatureType::DailyTasks:
        if (auto* tasks = world_.services.Get<DailyTaskFeature>()) return tasks->AreTasksUnlocked();
        return false;
      case FeatureType::PlayerProgression:
        if (auto* progression = world_.services.Get<PlayerProgressionFeature>())
          return progression->IsUnlocked();
        return false;
    }
    // Reached only by a value that matches none of the cases, which counts as shut.
    return false;
  }

  void Unlock(FeatureType type) override {
    switch (type) {
      case FeatureType::Shop:
        // An unlock for an unbound feature is dropped, not remembered, so it has to be asked for
        // again once the feature is bound.
        if (auto* shop = world_.services.Get<ShopFeature>()) shop->UnlockShop();
        break;
      case FeatureType::EndlessOffer:
        if (auto* offer = world_.services.Get<EndlessOfferFeature>()) offer->UnlockEndlessOffer();
        break;
      case FeatureType::DailyTasks:
        if (auto* tasks = world_.services.Get<DailyTaskFeature>()) {
          tasks->UnlockTasksButton();
          tasks->GenerateTasksButton();
        }
        break;
      case FeatureType::PlayerProgression:
        if (auto* progression = world_.services.Get<PlayerProgressionFeature>()) progression->Unlock();
        break;
    }
  }

 private:
  engine::World& world_;
};

}  // namespace game
