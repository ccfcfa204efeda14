/*
 * Caches each group's first-read decibel level per world, in a list searched by exact name, so
 * that later volume changes do not alter the answer.
 */
#include "game/kit/sound/MixerReferenceLevels.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace game {

std::optional<float> MixerReferenceLevels::Of(engine::World& world, engine::AudioMixer& mixer,
                                              std::string_view group) {
  auto& levels = world.Statics<MixerReferenceLevels>().levels_;
  for (const Level& level : levels) {
    if (level.group == group) return level.decibels;
  }
  std::optional<engine::AudioGroup> found = engine::AudioMixer::FindGroup(group);
  // A failed lookup is not stored, so the next request searches the mixer and warns again.
  if (!found) {
    engine::Log::Warning("[MixerReferenceLevels] The mixer has no group \"{}\"", group);
    return std::nullopt;
  }
  float decibels = mixer.VolumeDb(*found);
  levels.push_back({std::string(group), decibels});
  return decibels;
}

}  // namespace game
