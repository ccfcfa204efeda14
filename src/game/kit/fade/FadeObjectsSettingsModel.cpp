/*
 * Turns the configured layer names into one 32-bit mask and lists the settings' fields by name for
 * the schema.
 */
#include "game/kit/fade/FadeObjectsSettingsModel.h"

#include "engine/scene/World.h"

namespace game {

uint32_t FadeObjectsSettingsModel::Mask(engine::World& world) const {
  uint32_t mask = 0;
  // The index is cut to its low five bits because shifting by 32 or more is undefined. Index 3
  // adds 8; an empty list gives 0.
  for (const std::string& layer : LayerMask)
    mask |= 1u << (static_cast<unsigned>(world.LayerIndex(layer)) & 31u);
  return mask;
}

void FadeObjectsSettingsModel::Describe(engine::Schema<FadeObjectsSettingsModel>& model) {
  model.Base<BaseModel>()
      .Field("LayerMask", &FadeObjectsSettingsModel::LayerMask)
      .Field("FadedAlpha", &FadeObjectsSettingsModel::FadedAlpha)
      .Field("FadeSpeed", &FadeObjectsSettingsModel::FadeSpeed)
      .Field("FadingMode", &FadeObjectsSettingsModel::FadingMode)
      .Field("ChecksPerSecond", &FadeObjectsSettingsModel::ChecksPerSecond)
      .Field("FadeFPS", &FadeObjectsSettingsModel::FadeFPS);
}

}  // namespace game
