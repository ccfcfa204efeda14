/*
 * Turns scene objects into slash-separated paths and paths back into objects. A lookup splits a
 * path at its first slash: the first name is searched for in the world, the rest is resolved below
 * the object found. FindPath does this for one path, while FindPaths settles the first names of a
 * whole list in one walk and then resolves each remainder.
 */
#include "autoplay/Situation.h"

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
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

namespace {
engine::Object* Below(engine::Object* root, const std::string& path, size_t slash) {
  // With no slash the path names the root itself, so the root, or null if it was not found, is the
  // answer.
  if (root == nullptr || slash == std::string::npos) return root;
  engine::Transform* found = root->transform().Find(path.substr(slash + 1));
  return found != nullptr ? &found->object() : nullptr;
}

/// Walks as the world's search by name does (the loaded scene, then what is kept across loads,
/// each depth first, skipping what is switched off or being destroyed), giving each name still
/// without an object the first one met.
void FindFirsts(engine::Transform& at, const std::vector<std::string_view>& names,
                std::vector<engine::Object*>& found, size_t& left) {
  engine::Object& object = at.object();
  if (left == 0 || !object.activeInHierarchy() || object.IsDestroying()) return;
  // The loop goes on after a match, because several paths may share a first name: "Exit Next/Pad"
  // and "Exit Next/Gate" fill two slots from one object.
  for (size_t i = 0; i < names.size(); ++i) {
    if (found[i] == nullptr && names[i] == object.name) {
      found[i] = &object;
      --left;
    }
  }
  for (engine::Transform* child : at.children()) FindFirsts(*child, names, found, left);
}
}  // namespace

engine::Object* FindPath(engine::World& world, const std::string& path) {
  size_t slash = path.find('/');
  return Below(world.Find(path.substr(0, slash)), path, slash);
}

std::vector<engine::Object*> FindPaths(engine::World& world, const std::vector<std::string>& paths) {
  std::vector<std::string_view> roots;
  // The views point into the strings of `paths`, which outlive the walk.
  for (const std::string& path : paths) roots.push_back(std::string_view(path).substr(0, path.find('/')));
  std::vector<engine::Object*> found(paths.size(), nullptr);
  size_t left = paths.size();
  for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
    for (engine::Transform* root : scene->roots()) FindFirsts(*root, roots, found, left);
  }
  for (size_t i = 0; i < paths.size(); ++i) found[i] = Below(found[i], paths[i], paths[i].find('/'));
  return found;
}

}  // namespace autoplay
