/*
 * Keeps a pad's bought flag and its part payment in the save, and brings both back. On creation an
 * unbought pad gets its paid sum again, and from then on each onAdd event writes the new sum.
 * SetBuyed replaces that sum with the bought flag, and Restore later uses the flag to run the
 * pad's unlocks without payment.
 */
#include "game/economy/buy_pads/BuyControllerData.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/utils/StringExtensions.h"

namespace game {

void BuyControllerData::OnCreated() {
  BuyController* pad = Pad();
  if (StringExtensions::IsNullOrEmpty(Key)) engine::Log::Error("id is Null");
  if (pad == nullptr || _saveFeature == nullptr) return;
  constexpr auto kShelter = SaveFileVariant::FlopHouseSpecific;
  // isOpened also refreshes `isBuyed` from the save, so a bought pad is not given an old part
  // payment.
  if (!pad->IsBought() && !isOpened() && _saveFeature->IsKeyPresent(paidID(), kShelter))
    pad->SetCapacity(_saveFeature->Load(paidID(), 0, kShelter));
  paid_ = pad->onAdd.AddOwned(engine::Handle<engine::Thing>(this), [this] { SavePaid(); });
}

void BuyControllerData::OnDestroyed() {
  if (BuyController* pad = buyController_.Get()) pad->onAdd.Remove(paid_);
}

void BuyControllerData::SavePaid() {
  BuyController* pad = Pad();
  // Once bought, the paid key has been deleted, and a late onAdd event must not write it again.
  if (pad == nullptr || _saveFeature == nullptr || isBuyed) return;
  _saveFeature->Save(engine::SaturatingCast<int>(pad->capacity()), paidID(),
                     SaveFileVariant::FlopHouseSpecific);
}

BuyController* BuyControllerData::Pad() {
  if (!buyController_) buyController_ = object().GetComponent<BuyController>();
  return buyController_.Get();
}

bool BuyControllerData::Restore() {
  if (restored_ || _saveFeature == nullptr) return false;
  if (!_saveFeature->Load(isBuyedID(), false, SaveFileVariant::FlopHouseSpecific)) return false;
  // Set before the lists and unlocks run, so that a nested call to Load from one of them returns
  // at once.
  restored_ = true;
  isBuyed = true;
  BeforeLoad.Invoke();
  ActivateAll(beforeLoad, nullptr);
  if (!DontReactivate) {
    if (BuyController* pad = Pad()) pad->ActivateWithoutShow();
  }
  object().SetActive(false);
  // Renamed after ActivateWithoutShow, because that reports the pad to room progress under its
  // original name.
  object().name = "LOADED_" + object().name;
  OnLoad.Invoke();
  ActivateAll(onLoad, nullptr);
  return true;
}

void BuyControllerData::Save() {
  if (_saveFeature != nullptr) _saveFeature->Save(isBuyed, isBuyedID(), SaveFileVariant::FlopHouseSpecific);
}

bool BuyControllerData::isOpened() {
  if (_saveFeature != nullptr && _saveFeature->IsKeyPresent(isBuyedID(), SaveFileVariant::FlopHouseSpecific))
    isBuyed = _saveFeature->Load(isBuyedID(), false, SaveFileVariant::FlopHouseSpecific);
  return isBuyed;
}

void BuyControllerData::SetBuyed(bool value) {
  isBuyed = value;
  // A pad bought in this session has already run its unlocks, so Restore must refuse it from now
  // on.
  if (value) restored_ = true;
  Save();
  if (value && _saveFeature != nullptr) _saveFeature->DeleteKey(paidID(), SaveFileVariant::FlopHouseSpecific);
}

void BuyControllerData::Describe(engine::Schema<BuyControllerData>& data) {
  data.Base<Save_LoadBase>()
      .Field("DontReactivate", &BuyControllerData::DontReactivate)
      .Field("BeforeLoad", &BuyControllerData::BeforeLoad)
      .Field("beforeLoad", &BuyControllerData::beforeLoad)
      .Field("OnLoad", &BuyControllerData::OnLoad)
      .Field("onLoad", &BuyControllerData::onLoad)
      .Field("isBuyed", &BuyControllerData::isBuyed)
      .Operation("isOpened", &BuyControllerData::isOpened)
      .Operation("SetBuyed", &BuyControllerData::SetBuyed)
      .Service(&BuyControllerData::_saveFeature);
}

}  // namespace game
