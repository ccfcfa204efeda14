#include "game/kit/activators/Save_LoadPrgressActivator.h"

#include "engine/core/Numbers.h"
#include "game/kit/activators/ProgressActivator.h"

namespace game {

namespace {
constexpr auto kShelterFile = SaveFileVariant::FlopHouseSpecific;
}

void Save_LoadPrgressActivator::Load() {
  _progressActivator = object().GetComponent<ProgressActivator>();
  ProgressActivator* pad = _progressActivator.Get();
  if (pad == nullptr || _saveFeature == nullptr) return;
  if (_saveFeature->IsKeyPresent(Key, kShelterFile)) {
    int authored = engine::SaturatingCast<int>(pad->MaxCapacity);
    pad->MaxCapacity = engine::SaturatingCast<uint32_t>(_saveFeature->Load<int>(Key, authored, kShelterFile));
  }
  std::string countKey = Key + "CurrCap";
  if (_saveFeature->IsKeyPresent(countKey, kShelterFile)) {
    int current = engine::SaturatingCast<int>(pad->capacity());
    pad->SetCapacity(_saveFeature->Load<int>(countKey, current, kShelterFile));
  }
  // The pad's bar and text refresh here once the slider widgets exist.
}

void Save_LoadPrgressActivator::Save() {
  _progressActivator = object().GetComponent<ProgressActivator>();
  ProgressActivator* pad = _progressActivator.Get();
  if (pad == nullptr || _saveFeature == nullptr) return;
  _saveFeature->Save(engine::SaturatingCast<int>(pad->MaxCapacity), Key, kShelterFile);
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
