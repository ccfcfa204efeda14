#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"

namespace game {

/// Makes objects and services with their dependencies injected: templates by resource path or
/// from a prototype, components on new or existing objects, plain objects, and copies of
/// configuration assets. Every made thing is injected before its creation step runs.
class DiInstanceGenerator {
 public:
  explicit DiInstanceGenerator(engine::World& world) : _container(world.services), world_(world) {}

  engine::Object* CreatePrefabInstance(std::string_view path) { return Assets().Instantiate(path); }
  engine::Object& CreatePrefabInstance(engine::Object& prefab) { return Assets().Instantiate(prefab); }
  engine::Object& CreatePrefabInstance(engine::Object& prefab, engine::Vec3 position, engine::Quat rotation,
                                       engine::Transform* parent) {
    engine::Object& made = Assets().Instantiate(prefab, parent);
    made.transform().SetPositionAndRotation(position, rotation);
    return made;
  }

  /// A copy of the template at a path, posed and parented before its creation steps run.
  engine::Object* CreatePrefabInstance(std::string_view path, engine::Vec3 position, engine::Quat rotation,
                                       engine::Transform* parent) {
    return Assets().Instantiate(path, position, rotation, parent);
  }

  template <typename T>
  T* CreatePrefabForComponentInstance(std::string_view path) {
    engine::Object* made = CreatePrefabInstance(path);
    return made != nullptr ? made->GetComponent<T>() : nullptr;
  }
  template <typename T>
  T* CreatePrefabForComponentInstance(engine::Object& prefab) {
    return CreatePrefabInstance(prefab).GetComponent<T>();
  }
  template <typename T>
  T& CreateComponentInstance(engine::Object& existing) {
    return existing.AddComponent<T>();
  }
  template <typename T>
  T& CreateComponentOnNewGameObject() {
    return world_.CreateObject(engine::ShortTypeName(typeid(T))).AddComponent<T>();
  }
  /// A plain object built and injected by the container; the caller owns it.
  template <typename T>
  std::unique_ptr<T> CreateScriptInstance() {
    auto made = std::make_unique<T>();
    _container.Inject(made.get());
    return made;
  }
  /// A new copy of the configuration asset at a path, not shared with anyone.
  template <typename T>
  std::shared_ptr<T> CreateScriptableInstance(std::string_view path) {
    return Assets().LoadCopy<T>(path);
  }

  engine::Services& _container;

 private:
  engine::Assets& Assets() { return *_container.Get<engine::Assets>(); }
  engine::World& world_;
};

}  // namespace game
