#include "game/economy/buy_pads/BuyControllerData.h"

#include "engine/core/Log.h"
#include "game/economy/buy_pads/BuyController.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/utils/StringExtensions.h"

namespace game {

void BuyControllerData::OnCreated() {
  Pad();
  if (StringExtensions::IsNullOrEmpty(Key)) engine::Log::Error("id is Null");
}

BuyController* BuyControllerData::Pad() {
  if (!buyController_) buyController_ = object().GetComponent<BuyController>();
  return buyController_.Get();
}

bool BuyControllerData::Restore() {
  if (restored_ || _saveFeature == nullptr) return false;
  if (!_saveFeature->Load(isBuyedID(), false, SaveFileVariant::FlopHouseSpecific)) return false;
  restored_ = true;
  isBuyed = true;
  BeforeLoad.Invoke();
  ActivateAll(beforeLoad, nullptr);
  if (!DontReactivate) {
    if (BuyController* pad = Pad()) pad->ActivateWithoutShow();
  }
  object().SetActive(false);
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
  if (value) restored_ = true;
  Save();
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
