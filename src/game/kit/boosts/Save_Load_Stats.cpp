#include "game/kit/boosts/Save_Load_Stats.h"

#include "engine/scene/World.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/boosts/Stats.h"

namespace game {

void Save_Load_Stats::Load() {
  Stats* stats = object().GetComponent<Stats>();
  if (stats == nullptr || _saveFeature == nullptr) return;
  for (Stat* stat : stats->GetStats()) {
    std::string key = FULL_KEY(stat->Name);
    if (!_saveFeature->IsKeyPresent(key, SaveFileVariant::FlopHouseSpecific)) continue;
    // An unreadable value keeps the authored one rather than saving a 0 back.
    stats->Set(Stat{stat->Name, _saveFeature->Load(key, stat->Value, SaveFileVariant::FlopHouseSpecific)});
  }
  stats->OnUpgrade.AddOwned(engine::Handle<engine::Thing>(this), [this] { Save(); });
}

void Save_Load_Stats::Save() {
  Stats* stats = object().GetComponent<Stats>();
  if (stats == nullptr || _saveFeature == nullptr) return;
  for (Stat* stat : stats->GetStats()) {
    _saveFeature->Save(stat->Value, FULL_KEY(stat->Name), SaveFileVariant::FlopHouseSpecific);
  }
}

void Save_Load_Stats::Describe(engine::Schema<Save_Load_Stats>& saver) {
  saver.Base<Save_LoadBase>().Service(&Save_Load_Stats::_saveFeature);
}

}  // namespace game
