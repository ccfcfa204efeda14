/*
 * Looks up a named stat by walking an object's components and asking the first one that implements
 * IStatSource; later ones are not consulted.
 */
#include "game/kit/activators/IStatSource.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

float ReadStat(engine::Transform* target, std::string_view name) {
  if (target == nullptr || target->object().IsDestroying()) return 0;
  for (const auto& component : target->object().components()) {
    if (auto* stats = dynamic_cast<const IStatSource*>(component.get())) return stats->GetStat(name);
  }
  return 0;
}

}  // namespace game
