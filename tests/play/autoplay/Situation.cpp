#include "autoplay/Situation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace autoplay {

engine::Vec3 Situation::PlayerAt() const { return player != nullptr ? player->position() : engine::Vec3(0); }

std::string PathOf(const engine::Object& object) {
  std::string path = object.name;
  for (engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
    path = up->object().name + "/" + path;
  return path;
}

}  // namespace autoplay
