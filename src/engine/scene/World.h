#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace engine {

/// A request to load a scene in the background: progress stops at 0.9 until activation is
/// allowed, then the scene replaces the current one at the next safe point.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  Signal<> completed;
};

/// Everything that exists in one run of the game: the handle table, types, services, clocks,
/// random source, scheduler, scenes and the objects in them. Two worlds share nothing.
/// `Step` advances one frame: physics steps, start steps, frame callbacks, routines, systems,
/// late-frame callbacks, then destruction and scene changes at the frame's end.
class World {
 public:
  struct Options {
    uint64_t seed = 1;
    std::shared_ptr<IWallClock> clock;
  };

  World() : World(Options{}) {}
  explicit World(Options options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Declared first so that it is destroyed last: handles stay readable while objects die.
  SlotTable slots;
  TypeRegistry types;
  Services services{types};
  Scheduler scheduler;
  Time time;
  Random random;
  std::shared_ptr<IWallClock> clock;

  // --- Objects -----------------------------------------------------------------------------
  /// A new, active object at the root of the active scene (or under `parent`).
  Object& CreateObject(std::string name, Transform* parent = nullptr);
  /// An object that content is still building: no lifecycle step runs until `FinishConstruction`.
  Object& BeginConstruction(std::string name, Transform* parent, Scene* scene = nullptr);
  /// Runs the creation (and enable) steps of a tree built with `BeginConstruction`.
  void FinishConstruction(Object& root);
  /// The same for several roots at once (a scene): installers of all run before any injection.
  void FinishConstruction(std::span<Object* const> roots);

  /// Destroys at the end of the frame (children too). Safe from inside the object's own callbacks.
  void Destroy(Object& object);
  void Destroy(Component& component);
  void DestroyAfter(Object& object, double gameSeconds);
  /// Destroys at once; not from inside the object's own callbacks.
  void DestroyImmediate(Object& object);

  /// Keeps an object (and all under it) across scene loads.
  void KeepAcrossLoads(Object& object);

  /// The first active object of that name in the loaded scenes.
  Object* Find(std::string_view name);
  /// Every component of type T on active objects, in scene order.
  template <typename T>
  std::vector<T*> FindAll(bool includeInactive = false);
  /// The same into a list the caller keeps, so that a search made every frame allocates nothing.
  template <typename T>
  void FindAll(std::vector<T*>& found, bool includeInactive = false);
  template <typename T>
  T* FindFirst(bool includeInactive = false);
  /// The first T on an active object for which `test` holds; `test` must not change the scene.
  template <typename T, typename Test>
  T* FindFirstWhere(Test&& test);

  // --- Layers ------------------------------------------------------------------------------
  int LayerIndex(std::string_view name) const;
  void SetLayerName(int index, std::string name);
  const std::string& LayerName(int index) const { return layerNames_[static_cast<size_t>(index) & 31u]; }

  // --- Scenes ------------------------------------------------------------------------------
  /// Builds a scene's content into the given scene. Set by the content layer.
  using SceneBuilder = std::function<bool(World&, Scene&)>;
  void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
  std::vector<std::string> buildList;
  int BuildIndexOf(std::string_view name) const;

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  /// Replaces the active scene at the next safe point (the end of this frame, or at once
  /// when called between frames). Returns false when the scene is not in the build list.
  bool LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  /// False when the last scene change found its content broken (the errors are logged).
  bool lastSceneBuilt() const { return lastSceneBuilt_; }
  /// Raised after a scene's objects are created and enabled, before their start steps.
  Signal<Scene&> sceneLoaded;
  Signal<Scene&> sceneUnloading;

  // --- Frames ------------------------------------------------------------------------------
  void Step(float realDeltaSeconds);
  /// Runs pending destruction and scene changes now (between frames).
  void FlushEndOfFrame();
  void ApplicationPause(bool paused);
  void ApplicationFocus(bool focused);
  void ApplicationQuit();
  bool quitting() const { return quitting_; }

  template <typename T>
  T& GetSystem();
  template <typename T>
  T* FindSystem() const;

  /// Delayed call on game time, dropped when `owner` is destroyed.
  void Invoke(Component& owner, double seconds, std::function<void()> call);

  size_t ObjectCount() const { return objects_.size(); }

  /// What would be a static field elsewhere ("the scene's manager", "the player"), held by the
  /// world instead, so that two worlds in one process share nothing. Made on first use.
  template <typename T>
  T& Statics() {
    for (auto& [type, value] : statics_) {
      if (type == typeid(T)) return *static_cast<T*>(value.get());
    }
    auto made = std::make_shared<T>();
    T& result = *made;
    statics_.emplace_back(typeid(T), std::move(made));
    return result;
  }

 private:
  friend class Object;
  friend class Assets;
  friend class Component;
  friend class Transform;

  void Create(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void ActivateTree(Object& object);
  void DeactivateTree(Object& object);
  void SetActive(Object& object, bool active);
  void SetEnabled(Component& component, bool enabled);
  Component* AddComponent(Object& object, const TypeInfo& type, const std::function<void(Component&)>& setup);
  void Register(Component& component);
  void DestroyNow(Object& object);
  void DestroyComponentNow(Component& component);
  void RunStarts();
  void RunFrame(void (*TypeInfo::*hook)(Component*, float), float dt);
  void PhysicsStepOnce(float dt);
  void SwapScene(const std::string& name);
  template <typename F>
  void Guarded(Component& component, const char* step, F&& call);
  void ForEachObject(Transform& root, const std::function<void(Object&)>& visit);

  // The components of one searched-for type (with those derived from it), so that a search by
  // type visits only them and not the whole tree. Made on the first search for the type, kept
  // up to date as components are added, and put back into scene order when the tree changed.
  struct IndexEntry {
    Component* component;
    uint32_t slot;
    uint32_t generation;
  };
  struct TypeIndex {
    const std::type_info* type;
    bool (*matches)(Component&);
    std::vector<IndexEntry> entries;
    uint64_t orderedAt = 0;
    bool ordered = true;
  };
  TypeIndex& IndexOf(const std::type_info& type, bool (*matches)(Component&));
  /// The index's members that are still alive, in scene order.
  std::span<const IndexEntry> Members(TypeIndex& index);
  /// Whether a walk of the loaded scenes from their roots would reach this object; a scene
  /// built on the side (as the content check does) is not one of them.
  bool Reachable(const Object& object, bool includeInactive) const;
  /// The order of objects in the scenes changed (made, moved, reordered).
  void TreeChanged() { ++treeVersion_; }
  void NumberObjects();

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::array<std::string, 32> layerNames_;

  std::vector<Component*> frameList_;
  std::vector<Component*> lateList_;
  std::vector<Component*> physicsList_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Object>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
  std::vector<System*> systemOrder_;

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> statics_;
  std::vector<std::unique_ptr<TypeIndex>> indexes_;
  uint64_t treeVersion_ = 1;
  uint64_t numberedAt_ = 0;
  uint64_t nextSerial_ = 0;
  /// Above zero while a subtree is being switched off from the top down.
  int deactivating_ = 0;
  SceneBuilder sceneBuilder_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> pendingAsync_;
  float physicsAccumulator_ = 0;
  bool lastSceneBuilt_ = true;
  bool inFrame_ = false;
  bool quitting_ = false;
  bool ending_ = false;
};

template <typename T>
T& Object::AddComponent() {
  return static_cast<T&>(*AddComponent(world_.types.Get<T>()));
}

template <typename T, typename Setup>
T& Object::AddComponent(Setup&& setup) {
  return static_cast<T&>(
      *AddComponent(world_.types.Get<T>(), [&](Component& made) { setup(static_cast<T&>(made)); }));
}

template <typename T>
std::vector<T*> World::FindAll(bool includeInactive) {
  std::vector<T*> found;
  FindAll(found, includeInactive);
  return found;
}

namespace detail {
template <typename T>
bool IsA(Component& component) {
  if constexpr (std::is_same_v<T, Component>) {
    return true;
  } else {
    return dynamic_cast<T*>(&component) != nullptr;
  }
}
template <typename T>
T* CastComponent(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}
}  // namespace detail

template <typename T>
void World::FindAll(std::vector<T*>& found, bool includeInactive) {
  found.clear();
  TypeIndex& index = IndexOf(typeid(T), &detail::IsA<T>);
  for (const IndexEntry& entry : Members(index)) {
    Component* component = entry.component;
    if (component->destroying_ || !Reachable(*component->object_, includeInactive)) continue;
    found.push_back(detail::CastComponent<T>(component));
  }
}

template <typename T>
T* World::FindFirst(bool includeInactive) {
  TypeIndex& index = IndexOf(typeid(T), &detail::IsA<T>);
  for (const IndexEntry& entry : Members(index)) {
    Component* component = entry.component;
    if (component->destroying_ || !Reachable(*component->object_, includeInactive)) continue;
    return detail::CastComponent<T>(component);
  }
  return nullptr;
}

template <typename T, typename Test>
T* World::FindFirstWhere(Test&& test) {
  TypeIndex& index = IndexOf(typeid(T), &detail::IsA<T>);
  for (const IndexEntry& entry : Members(index)) {
    Component* component = entry.component;
    if (component->destroying_ || !Reachable(*component->object_, false)) continue;
    T* found = detail::CastComponent<T>(component);
    if (test(*found)) return found;
  }
  return nullptr;
}

template <typename T>
T& World::GetSystem() {
  if (T* existing = FindSystem<T>()) return *existing;
  auto system = std::make_unique<T>(*this);
  T& result = *system;
  systems_.emplace_back(typeid(T), std::move(system));
  systemOrder_.push_back(&result);
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                   [](const System* a, const System* b) { return a->Order() < b->Order(); });
  return result;
}

template <typename T>
T* World::FindSystem() const {
  for (const auto& [type, system] : systems_) {
    if (type == typeid(T)) return static_cast<T*>(system.get());
  }
  return nullptr;
}

}  // namespace engine
