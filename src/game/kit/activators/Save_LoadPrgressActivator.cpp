#include "game/kit/activators/Save_LoadPrgressActivator.h"

#include "engine/core/Numbers.h"
#include "game/kit/activators/ProgressActivator.h"

namespace game {

namespace {
constexpr auto kShelterFile = ActivatorSaveFile::FlopHouseSpecific;
}

void Save_LoadPrgressActivator::Load() {
  _progressActivator = object().GetComponent<ProgressActivator>();
  ProgressActivator* pad = _progressActivator.Get();
  if (pad == nullptr || _saveFeature == nullptr) return;
  if (_saveFeature->IsKeyPresent(Key, kShelterFile)) {
    int authored = engine::SaturatingCast<int>(pad->MaxCapacity);
    pad->MaxCapacity = engine::SaturatingCast<uint32_t>(_saveFeature->LoadInt(Key, authored, kShelterFile));
  }
  std::string countKey = Key + "CurrCap";
  if (_saveFeature->IsKeyPresent(countKey, kShelterFile)) {
    int current = engine::SaturatingCast<int>(pad->capacity());
    pad->SetCapacity(_saveFeature->LoadInt(countKey, current, kShelterFile));
  }
  // The pad's bar and text refresh here once the slider widgets exist.
}

void Save_LoadPrgressActivator::Save() {
  _progressActivator = object().GetComponent<ProgressActivator>();
  ProgressActivator* pad = _progressActivator.Get();
  if (pad == nullptr || _saveFeature == nullptr) return;
  _saveFeature->SaveInt(engine::SaturatingCast<int>(pad->MaxCapacity), Key, kShelterFile);
  if (SaveCurrentCapacity) {
    _saveFeature->SaveInt(engine::SaturatingCast<int>(pad->capacity()), Key + "CurrCap", kShelterFile);
  }
}

void Save_LoadPrgressActivator::Describe(engine::Schema<Save_LoadPrgressActivator>& saver) {
  saver.Base<engine::Component>()
      .Field("Key", &Save_LoadPrgressActivator::Key)
      .Field("SaveCurrentCapacity", &Save_LoadPrgressActivator::SaveCurrentCapacity)
      .Operation("Load", &Save_LoadPrgressActivator::Load)
      .Operation("Save", &Save_LoadPrgressActivator::Save)
      .Service(&Save_LoadPrgressActivator::_saveFeature);
}

}  // namespace game
