/*
 * Keeps one percentage per boost type in memory and mirrors it to the player's save file.
 * Initialize fills the map from the store; after that, changes go through AddBoost and
 * RemoveBoost, which update the map, save, then raise OnBoostChanged. Without a save store the
 * boosts still work but are not kept.
 */
#include "game/kit/boosts/PlayerBoostFeature.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Services.h"
#include "game/kit/boosts/IKitSaveStore.h"

namespace game {

PlayerBoostFeature::PlayerBoostFeature() {
  OnBoostChanged.Add([](PlayerBoostType) {});
}

std::string PlayerBoostFeature::SaveKey(PlayerBoostType type) {
  // The type's name is part of the key, so renaming a type loses touch with values saved under the
  // old name.
  return std::string(SaveKeyPrefix) + std::string(PlayerBoostTypeUtils::Name(type));
}

void PlayerBoostFeature::Initialize() {
  for (PlayerBoostType type : PlayerBoostTypeUtils::All) {
    float value = 0;
    if (_saveFeature != nullptr)
      value = _saveFeature->LoadFloat(SaveKey(type), KitSaveFile::Player, 0).value_or(0);
    boosts[type] = value;
    // Raised while loading is still under way: a listener that asks for a type later in the list
    // does not see its loaded value yet.
    OnBoostChanged.Raise(type);
  }
  engine::Log::Info("PlayerBoostFeature: Loaded boosts.");
}

float PlayerBoostFeature::GetBoost(PlayerBoostType type) const {
  auto found = boosts.find(type);
  return found != boosts.end() ? found->second : 0.0f;
}

void PlayerBoostFeature::AddBoost(PlayerBoostType type, float percent) {
  auto found = boosts.find(type);
  // Boosts add up rather than compound: 10 and then 15 gives 25. The sum is not clamped, so a
  // negative percent lowers it.
  float value = found != boosts.end() ? found->second + percent : percent;
  boosts[type] = value;
  Save(type);
  OnBoostChanged.Raise(type);
  engine::Log::Info("PlayerBoostFeature: Added {}% boost to {}. New value: {}%", engine::FloatToText(percent),
                    PlayerBoostTypeUtils::Name(type), engine::FloatToText(value));
}

void PlayerBoostFeature::RemoveBoost(PlayerBoostType type) {
  // The entry stays in the map as 0, so that Save finds it and overwrites the stored value.
  boosts[type] = 0;
  Save(type);
  OnBoostChanged.Raise(type);
}

void PlayerBoostFeature::Save(PlayerBoostType type) {
  auto found = boosts.find(type);
  if (found == boosts.end() || _saveFeature == nullptr) return;
  _saveFeature->SaveFloat(found->second, SaveKey(type), KitSaveFile::Player);
}

void PlayerBoostFeature::Describe(engine::Schema<PlayerBoostFeature>& feature) {
  feature.Base<BaseFeature<>>().Service(&PlayerBoostFeature::_saveFeature);
}

}  // namespace game
