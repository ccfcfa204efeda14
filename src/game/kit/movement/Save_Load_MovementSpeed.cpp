/*
 * Copies the speed of the movement controller on the same object to and from the save store under
 * one key. Both directions do nothing when the controller or the store is absent.
 */
#include "game/kit/movement/Save_Load_MovementSpeed.h"

#include "engine/scene/World.h"
#include "game/kit/boosts/IKitSaveStore.h"
#include "game/kit/movement/MovementController.h"

namespace game {

void Save_Load_MovementSpeed::Load() {
  auto* controller = object().GetComponent<MovementController>();
  if (controller == nullptr || _saveFeature == nullptr) return;
  if (auto stored = _saveFeature->LoadFloat(FULL_KEY(), KitSaveFile::FlopHouseSpecific, 1))
    controller->SetSpeed(*stored);
}

void Save_Load_MovementSpeed::Save() {
  auto* controller = object().GetComponent<MovementController>();
  if (controller == nullptr || _saveFeature == nullptr) return;
  // Key and file must match those used in Load, or the stored speed is not found again. A Key of
  // "Hero" stores under "HeroMOVEMENT_SPEED".
  _saveFeature->SaveFloat(controller->Speed(), FULL_KEY(), KitSaveFile::FlopHouseSpecific);
}

void Save_Load_MovementSpeed::Describe(engine::Schema<Save_Load_MovementSpeed>& saver) {
  saver.Base<engine::Component>()
      .Field("Key", &Save_Load_MovementSpeed::Key)
      .Service(&Save_Load_MovementSpeed::_saveFeature)
      .Operation("Load", &Save_Load_MovementSpeed::Load)
      .Operation("Save", &Save_Load_MovementSpeed::Save);
}

}  // namespace game
