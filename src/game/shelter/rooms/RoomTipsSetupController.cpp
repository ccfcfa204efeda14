/*
 * Sets the tip probability of each living dropper once at start and hooks its spawns, so that a
 * banknote gets its cost from the same config when it appears.
 */
#include "game/shelter/rooms/RoomTipsSetupController.h"

#include "engine/core/Log.h"
#include "game/economy/money_stacks/Droppers.h"
#include "game/economy/money_stacks/MoneyStackable.h"

namespace game {

void RoomTipsSetupController::OnStart() {
  // Without a config the droppers keep the probability they had and get no spawn listener.
  if (!config) {
    engine::Log::Error("Config is null, using default values");
    return;
  }
  for (const auto& entry : _objectDropers) {
    ObjectDroper* dropper = entry.Get();
    if (dropper == nullptr) continue;
    dropper->SetProbability(config->TipChance);
    dropper->AfterSpawn.AddOwned(engine::Handle<engine::Thing>(this),
                                 [this](engine::Object* spawned) { AfterSpawnTipSetup(spawned); });
  }
}

void RoomTipsSetupController::AfterSpawnTipSetup(engine::Object* spawned) {
  if (spawned == nullptr || !config) return;
  // A spawned object without a MoneyStackable is left as it is; the cost is read from the config
  // at each spawn.
  if (MoneyStackable* banknote = spawned->GetComponent<MoneyStackable>())
    banknote->SetCost(config->TipMoneylAmount);
}

void RoomTipsSetupController::Describe(engine::Schema<RoomTipsSetupController>& controller) {
  controller.Base<BaseController<RoomTipsConfig>>()
      .Field("_objectDropers", &RoomTipsSetupController::_objectDropers)
      .Operation("AfterSpawnTipSetup", &RoomTipsSetupController::AfterSpawnTipSetup);
}

}  // namespace game
