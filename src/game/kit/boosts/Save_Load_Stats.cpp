/*
 * Copies stat values between the `Stats` component on the same object and the save store, one
 * float per stat. `Load` runs first: it fills in the stored values and then subscribes `Save` to
 * `OnUpgrade`, so later upgrades are written without further calls. Both do nothing without a
 * `Stats` or a store.
 */
#include "game/kit/boosts/Save_Load_Stats.h"

#include "engine/scene/World.h"
#include "game/kit/boosts/IKitSaveStore.h"
#include "game/kit/boosts/Stats.h"

namespace game {

void Save_Load_Stats::Load() {
  Stats* stats = object().GetComponent<Stats>();
  if (stats == nullptr || _saveFeature == nullptr) return;
  for (Stat* stat : stats->GetStats()) {
    // An unreadable value keeps the authored one rather than saving a 0 back.
    std::optional<float> stored =
        _saveFeature->LoadFloat(FULL_KEY(stat->Name), KitSaveFile::FlopHouseSpecific, stat->Value);
    if (stored) stats->Set(Stat{stat->Name, *stored});
  }
  // Subscribing comes after the loop, and `Set` raises no `OnUpgrade`, so loading does not itself
  // set off a save.
  stats->OnUpgrade.AddOwned(engine::Handle<engine::Thing>(this), [this] { Save(); });
}

void Save_Load_Stats::Save() {
  Stats* stats = object().GetComponent<Stats>();
  if (stats == nullptr || _saveFeature == nullptr) return;
  for (Stat* stat : stats->GetStats()) {
    _saveFeature->SaveFloat(stat->Value, FULL_KEY(stat->Name), KitSaveFile::FlopHouseSpecific);
  }
}

void Save_Load_Stats::Describe(engine::Schema<Save_Load_Stats>& saver) {
  saver.Base<engine::Component>()
      .Field("Key", &Save_Load_Stats::Key)
      .Service(&Save_Load_Stats::_saveFeature)
      .Operation("Load", &Save_Load_Stats::Load)
      .Operation("Save", &Save_Load_Stats::Save);
}

}  // namespace game
