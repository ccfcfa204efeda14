/*
 * Copies the recycle room's configured numbers at start onto a component of the same object: the
 * items per box onto a recycler, or the layers and spawn amount onto a stack. Without a
 * configuration both controllers log an error and leave their target as authored.
 */
#include "game/shelter/recycler/RecyclerSetup.h"

#include "engine/core/Log.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/shelter/recycler/RecyclerLogic.h"

namespace game {

void RecyclerLogic_SetupByConfigController::OnStart() {
  auto* recycler = object().GetComponent<RecyclerLogic>();
  if (!config) {
    engine::Log::Error("Config is null. Default value is used");
    return;
  }
  // Going through the setter also updates the progress pad and its text. The order of starts does
  // not matter: a recycler that starts later shows the count set here in its own OnStart.
  if (recycler != nullptr) recycler->SetInputObjectsCount(config->TrashCountNeededToRecycle);
}

void RecyclerLogic_SetupByConfigController::Describe(
    engine::Schema<RecyclerLogic_SetupByConfigController>& setup) {
  setup.Base<BaseController<RecyclerGeneralConfig>>();
}

// Reads config unchecked, so the caller must have tested it, as OnStart does. None gives 0 layers.
int SetupStackAndSpawnByConfigController::LayersFor(SetupSizeParameter parameter) const {
  switch (parameter) {
    case SetupSizeParameter::ReceptionTableStackCapacity:
      return config->ReceptionTableStackCapacity;
    case SetupSizeParameter::RecyclerInputStackCapacity:
      return config->RecyclerInputStackCapacity;
    case SetupSizeParameter::RecyclerOutputStackCapacity:
      return config->RecyclerOutputStackCapacity;
    case SetupSizeParameter::SaveTableStackCapacity:
      return config->SaveTableStackCapacity;
    case SetupSizeParameter::None:
      break;
  }
  return 0;
}

void SetupStackAndSpawnByConfigController::OnStart() {
  auto* stack = object().GetComponent<SpawnAndStack>();
  if (!config) {
    engine::Log::Error("Config was null, using base value instead");
    return;
  }
  if (stack == nullptr) {
    engine::Log::Error("{}: the stack set-up finds no spawning stack on its object", object().name);
    return;
  }
  // The two settings are independent: a stack may get its spawn amount while None leaves its size
  // alone.
  if (IsSpawnAmountSetup) stack->SetSpawnAmount(config->TrashCountGivenByHobo);
  if (stackSizeSetupType != SetupSizeParameter::None) stack->UpgradeY(LayersFor(stackSizeSetupType));
}

void SetupStackAndSpawnByConfigController::Describe(
    engine::Schema<SetupStackAndSpawnByConfigController>& setup) {
  setup.Base<BaseController<RecyclerGeneralConfig>>()
      .Field("stackSizeSetupType", &SetupStackAndSpawnByConfigController::stackSizeSetupType)
      .Field("IsSpawnAmountSetup", &SetupStackAndSpawnByConfigController::IsSpawnAmountSetup);
}

}  // namespace game
