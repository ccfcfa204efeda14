/*
 * Keeps one boolean under `Key` in the shelter's file. `Save` only ever writes true, and `Load`
 * fires `OnLoad` when true is read back. Without a save feature both do nothing, though `Activate`
 * still fires the event.
 */
#include "game/framework/save/Save_LoadActivator.h"

#include "engine/scene/Services.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {

void Save_LoadActivator::Describe(engine::Schema<Save_LoadActivator>& activator) {
  activator.Base<Save_LoadBase>()
      .Field("OnLoad", &Save_LoadActivator::OnLoad)
      .Operation("Activate", &Save_LoadActivator::Activate)
      .Operation("ActivateAndSave", &Save_LoadActivator::ActivateAndSave)
      .Service(&Save_LoadActivator::saveFeature_);
}

void Save_LoadActivator::Load() {
  if (saveFeature_ != nullptr && saveFeature_->Load(Key, false, SaveFileVariant::FlopHouseSpecific)) OnLoad();
}

void Save_LoadActivator::Save() {
  if (saveFeature_ != nullptr) saveFeature_->Save(true, Key, SaveFileVariant::FlopHouseSpecific);
}

}  // namespace game
