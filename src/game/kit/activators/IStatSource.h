#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace game {

/// What the pads read of an object's named stats ("how many items it carries per tick").
/// The stats component of the kit implements it.
class IStatSource {
 public:
  virtual ~IStatSource() = default;
  virtual float GetStat(std::string_view name) const = 0;
};

/// The stat `name` of the object behind `target`: 0 when there is no object, it is gone, or
/// it has no stats.
float ReadStat(engine::Transform* target, std::string_view name);

}  // namespace game
