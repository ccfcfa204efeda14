/*
 * Copies a pad's maximum and count between the pad and the save store. Both directions look the
 * pad up on their own object first and do nothing without a pad or a store. Loading then refreshes
 * whichever of the pad's views the object has.
 */
#include "game/kit/activators/Save_LoadPrgressActivator.h"

#include "engine/core/Numbers.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/sliders/MaterialProgressBar.h"
#include "game/kit/sliders/ProgressBar.h"
#include "game/kit/sliders/ProgressText.h"

namespace game {

namespace {
constexpr auto kShelterFile = SaveFileVariant::FlopHouseSpecific;
}

void Save_LoadPrgressActivator::Load() {
  _progressActivator = object().GetComponent<ProgressActivator>();
  ProgressActivator* pad = _progressActivator.Get();
  if (pad == nullptr || _saveFeature == nullptr) return;
  if (_saveFeature->IsKeyPresent(Key, kShelterFile)) {
    // The pad's present maximum is passed as the default for the read.
    int authored = engine::SaturatingCast<int>(pad->MaxCapacity);
    pad->MaxCapacity = engine::SaturatingCast<uint32_t>(_saveFeature->Load<int>(Key, authored, kShelterFile));
  }
  std::string countKey = Key + "CurrCap";
  // Only the key decides here, not `SaveCurrentCapacity`: a count stored while the flag was on is
  // still restored after it is turned off.
  if (_saveFeature->IsKeyPresent(countKey, kShelterFile)) {
    int current = engine::SaturatingCast<int>(pad->capacity());
    pad->SetCapacity(_saveFeature->Load<int>(countKey, current, kShelterFile));
  }
  // Setting the count raises no addition, so the pad's views on this object are told here,
  // whether or not anything was stored.
  if (auto* bar = object().GetComponent<ProgressBarWithTween>()) bar->Add();
  if (auto* text = object().GetComponent<ProgressText>()) text->ChangeValue();
  if (auto* fill = object().GetComponent<MaterialProgressBar>()) fill->SetFill(fill->CalculateTargetValue());
}

void Save_LoadPrgressActivator::Save() {
  _progressActivator = object().GetComponent<ProgressActivator>();
  ProgressActivator* pad = _progressActivator.Get();
  if (pad == nullptr || _saveFeature == nullptr) return;
  _saveFeature->Save(engine::SaturatingCast<int>(pad->MaxCapacity), Key, kShelterFile);
  // With the flag off the count key is left as it is, neither written nor removed.
  if (SaveCurrentCapacity) {
    _saveFeature->Save(engine::SaturatingCast<int>(pad->capacity()), Key + "CurrCap", kShelterFile);
  }
}

void Save_LoadPrgressActivator::Describe(engine::Schema<Save_LoadPrgressActivator>& saver) {
  saver.Base<Save_LoadBase>()
      .Field("SaveCurrentCapacity", &Save_LoadPrgressActivator::SaveCurrentCapacity)
      .Service(&Save_LoadPrgressActivator::_saveFeature);
}

}  // namespace game
