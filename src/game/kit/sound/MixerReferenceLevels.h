#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioMixer;
class World;
}  // namespace engine

namespace game {

/// The mixer's level of each group as first read in the run: the level the sound settings treat
/// as "on" or full volume. Read once, because the settings lower the same levels later and a
/// settings screen opened again must not take a muted level as its full one.
class MixerReferenceLevels {
 public:
  /// The reference level of `group` in decibels, read from the mixer the first time it is asked
  /// for; none (with a warning) when the mixer has no such group.
  static std::optional<float> Of(engine::World& world, engine::AudioMixer& mixer, std::string_view group);

 private:
  struct Level {
    std::string group;
    float decibels;
  };
  std::vector<Level> levels_;
};

}  // namespace game
