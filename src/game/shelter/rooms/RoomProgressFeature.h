#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/economy/buy_pads/IRoomProgress.h"
#include "game/framework/core/BaseFeature.h"

namespace game {

/// The run's record of bought rooms: the object names of the buy pads that were bought or
/// restored as bought, in any shelter played so far. Every report is announced, also a repeat.
class RoomProgressFeature : public BaseFeature<>, public IRoomProgress {
 public:
  engine::Signal<std::string> onBuyControllerLoaded;
  std::vector<std::string> loadedObjects;

  void NotifyBuyControllerLoaded(const std::string& controllerObjectName) override;
  bool IsLoaded(const std::string& controllerObjectName) const override;
  engine::Signal<std::string>& OnBuyControllerLoaded() override { return onBuyControllerLoaded; }

  static void Describe(engine::Schema<RoomProgressFeature>& feature) { feature.Base<BaseFeature<>>(); }
};

}  // namespace game
