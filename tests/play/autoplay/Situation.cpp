#include "autoplay/Situation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace autoplay {

engine::Vec3 Situation::PlayerAt() const { return player != nullptr ? player->position() : engine::Vec3(0); }

std::string PathOf(const engine::Object& object) {
  std::string path = object.name;
  for (engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
    path = up->object().name + "/" + path;
  return path;
}

engine::Object* FindPath(engine::World& world, const std::string& path) {
  size_t slash = path.find('/');
  engine::Object* root = world.Find(path.substr(0, slash));
  if (root == nullptr || slash == std::string::npos) return root;
  engine::Transform* found = root->transform().Find(path.substr(slash + 1));
  return found != nullptr ? &found->object() : nullptr;
}

}  // namespace autoplay
