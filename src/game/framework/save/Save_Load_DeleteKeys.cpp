/*
 * Deletes the listed preferences, using each key exactly as written, with no scene prefix added.
 * Keys that are not stored are passed over, and without a preferences service the call does
 * nothing.
 */
#include "game/framework/save/Save_Load_DeleteKeys.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Services.h"

namespace game {

void Save_Load_DeleteKeys::Describe(engine::Schema<Save_Load_DeleteKeys>& deleter) {
  deleter.Base<engine::Component>()
      .Field("keys", &Save_Load_DeleteKeys::keys)
      .Operation("DeleteSavedValues", &Save_Load_DeleteKeys::DeleteSavedValues)
      .Service(&Save_Load_DeleteKeys::preferences_);
}

void Save_Load_DeleteKeys::DeleteSavedValues() {
  if (preferences_ == nullptr) return;
  for (const std::string& key : keys) {
    if (preferences_->Has(key)) preferences_->Delete(key);
  }
}

}  // namespace game
