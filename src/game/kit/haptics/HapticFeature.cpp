/*
 * Creates the HapticManager from its template and keeps a handle to it. Initialize needs the
 * instance generator to be set; a failure is logged and leaves manager_ without a live manager, so
 * a later call tries again.
 */
#include "game/kit/haptics/HapticFeature.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/framework/core/DiInstanceGenerator.h"
#include "game/kit/haptics/HapticManager.h"

namespace game {

void HapticFeature::Initialize() {
  // A destroyed manager no longer counts as alive, so calling again after that makes a new one.
  if (manager_.IsAlive()) return;
  if (_diInstanceGenerator == nullptr) {
    engine::Log::Error("[HapticFeature] No instance generator to create the haptic manager with");
    return;
  }
  std::string path = std::string(CommonUIFolder) + "/HapticManager";
  engine::Object* made = _diInstanceGenerator->CreatePrefabInstance(path);
  HapticManager* manager = made != nullptr ? made->GetComponent<HapticManager>() : nullptr;
  if (manager == nullptr) {
    engine::Log::Error("[HapticFeature] \"{}\" holds no HapticManager", path);
    return;
  }
  made->world().KeepAcrossLoads(*made);
  manager_ = engine::Handle<HapticManager>(manager);
}

void HapticFeature::Describe(engine::Schema<HapticFeature>& feature) {
  feature.Base<BaseFeature<>>().Service(&HapticFeature::_diInstanceGenerator).Service(&HapticFeature::world_);
}

}  // namespace game
