/*
 * Restores a carry's capacity and upgrade permission from the save feature and writes both back on
 * every upgrade. Load finds the carry, reads the values, subscribes Save to OnUpgrade and then
 * sets up the indicator; both directions build the same keys from the object's name.
 */
#include "game/economy/carry/Carry_Save_Load.h"

#include "game/economy/carry/Carry.h"
#include "game/economy/carry/CarryIndicator.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {

namespace {
constexpr auto kGeneralFile = SaveFileVariant::General;
}

void Carry_Save_Load::Load() {
  Key = "Carry" + object().name;
  carry = object().GetComponent<Carry>();
  Carry* own = carry.Get();
  if (own == nullptr) return;
  if (_saveFeature != nullptr) {
    // The carry's present capacity is the fallback, so a first run keeps it. An object named "A"
    // uses the key "CarryAdefaultMaxCapacity"; renaming the object changes the key.
    own->defaultMaxCapacity =
        _saveFeature->Load<int>(Key + "defaultMaxCapacity", own->defaultMaxCapacity, kGeneralFile);
    own->CanUpgrade = _saveFeature->Load<bool>(Key + "CanUpgrade", true, kGeneralFile);
  }
  // Loaded both at creation and by the scene's controller: one subscription is enough.
  if (!(subscribed_ == carry)) {
    own->OnUpgrade.AddListener(engine::Handle<engine::Thing>(this), [this] { Save(); });
    subscribed_ = carry;
  }
  if (auto* indicator = object().GetComponent<CarryIndicator>()) indicator->ConfigurateSlider();
}

void Carry_Save_Load::Save() {
  // Key and carry are worked out again, so Save does not depend on an earlier Load.
  Key = "Carry" + object().name;
  Carry* own = carry.Get();
  if (own == nullptr) own = object().GetComponent<Carry>();
  if (own == nullptr || _saveFeature == nullptr) return;
  _saveFeature->Save(own->defaultMaxCapacity, Key + "defaultMaxCapacity", kGeneralFile);
  _saveFeature->Save(own->CanUpgrade, Key + "CanUpgrade", kGeneralFile);
}

void Carry_Save_Load::Describe(engine::Schema<Carry_Save_Load>& saver) {
  saver.Base<Save_LoadBase>().Service(&Carry_Save_Load::_saveFeature);
}

}  // namespace game
