#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/buy_pads/BuyController.h"

namespace game {

/// One stage of the purchase sequence: the pad that must be bought to go on, and the pads
/// that may be bought beside it.
struct MandatoryPurchase {
  engine::Handle<BuyController> Mandatory;
  std::vector<engine::Handle<BuyController>> Optional;

  /// The mandatory pad's price plus the optional pads' prices.
  uint64_t GetTotalCost() const {
    uint64_t total = Mandatory ? Mandatory->MaxCapacity : 0;
    for (const auto& pad : Optional) total += pad ? pad->MaxCapacity : 0;
    return total;
  }

  static void Describe(engine::Schema<MandatoryPurchase>& stage) {
    stage.Field("Mandatory", &MandatoryPurchase::Mandatory).Field("Optional", &MandatoryPurchase::Optional);
  }
};

/// A stage of several pads open together; an earlier model of the sequence, kept for content.
struct BuyStage {
  int AvailableSimultaneously = 1;
  std::vector<engine::Handle<BuyController>> BuyControllers;

  uint64_t GetTotalCost() const {
    uint64_t total = 0;
    for (const auto& pad : BuyControllers) total += pad ? pad->MaxCapacity : 0;
    return total;
  }

  static void Describe(engine::Schema<BuyStage>& stage) {
    stage.Field("AvailableSimultaneously", &BuyStage::AvailableSimultaneously)
        .Field("BuyControllers", &BuyStage::BuyControllers);
  }
};

/// A pad's authored summary; nothing reads it.
struct BuyControllerSO {
  std::string name;
  uint32_t maxCapacity = 0;
  engine::Handle<BuyController> buyController;
  std::string level;

  static void Describe(engine::Schema<BuyControllerSO>& record) {
    record.Field("name", &BuyControllerSO::name)
        .Field("maxCapacity", &BuyControllerSO::maxCapacity)
        .Field("buyController", &BuyControllerSO::buyController)
        .Field("level", &BuyControllerSO::level);
  }
};

}  // namespace game
