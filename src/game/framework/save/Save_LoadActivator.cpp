#include "game/framework/save/Save_LoadActivator.h"

#include "engine/scene/Services.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {

void Save_LoadActivator::Describe(engine::Schema<Save_LoadActivator>& activator) {
  activator.Base<Save_LoadBase>()
      .Field("OnLoad", &Save_LoadActivator::OnLoad)
      .Operation("Activate", &Save_LoadActivator::Activate)
      .Operation("ActivateAndSave", &Save_LoadActivator::ActivateAndSave)
      .Service(&Save_LoadActivator::_saveFeature);
}

void Save_LoadActivator::Load() {
  if (_saveFeature != nullptr && _saveFeature->Load(Key, false, SaveFileVariant::FlopHouseSpecific)) OnLoad();
}

void Save_LoadActivator::Save() {
  if (_saveFeature != nullptr) _saveFeature->Save(true, Key, SaveFileVariant::FlopHouseSpecific);
}

}  // namespace game
