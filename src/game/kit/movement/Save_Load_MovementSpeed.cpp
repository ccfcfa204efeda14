#include "game/kit/movement/Save_Load_MovementSpeed.h"

#include "engine/scene/World.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/movement/MovementController.h"

namespace game {

void Save_Load_MovementSpeed::Load() {
  auto* controller = object().GetComponent<MovementController>();
  if (controller == nullptr || _saveFeature == nullptr) return;
  if (!_saveFeature->IsKeyPresent(FULL_KEY(), SaveFileVariant::FlopHouseSpecific)) return;
  controller->SetSpeed(_saveFeature->Load(FULL_KEY(), 1.0f, SaveFileVariant::FlopHouseSpecific));
}

void Save_Load_MovementSpeed::Save() {
  auto* controller = object().GetComponent<MovementController>();
  if (controller == nullptr || _saveFeature == nullptr) return;
  _saveFeature->Save(controller->Speed(), FULL_KEY(), SaveFileVariant::FlopHouseSpecific);
}

void Save_Load_MovementSpeed::Describe(engine::Schema<Save_Load_MovementSpeed>& saver) {
  saver.Base<Save_LoadBase>().Service(&Save_Load_MovementSpeed::_saveFeature);
}

}  // namespace game
