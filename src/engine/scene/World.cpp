/*
 * Runs the life of objects, components and scenes. Construction links objects into the tree first,
 * then injects and activates them once the whole tree is ready. `Step` advances the clocks, runs
 * physics steps, starts, frame hooks, routines and late-frame hooks, and ends in
 * `FlushEndOfFrame`, where queued destruction and scene loads take effect. Callbacks may change
 * the tree while it is being worked on, so queues hold handles, loops go by index, and frame lists
 * get null entries in place of removals until their run is over.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/scene/Installer.h"

namespace engine {

World::World(Options options) : random(options.seed), clock(std::move(options.clock)) {
  if (!clock) clock = std::make_shared<SystemClock>();
  // Both scenes get -1, the index `BuildIndexOf` gives an unlisted name. With an untitled one in
  // place, `active_` points at a scene before the first load. Scenes are held by pointer, so
  // `persistent_` stays valid as the vector grows.
  scenes_.push_back(std::make_unique<Scene>("(persistent)", -1));
  persistent_ = scenes_.back().get();
  scenes_.push_back(std::make_unique<Scene>("(untitled)", -1));
  active_ = scenes_.back().get();
  layerNames_[0] = "Default";
  types.Add<Component>();
}

World::~World() {
  ending_ = true;
  scheduler.KillAll();
  // Objects die in reverse order of making, with no lifecycle calls: the run is over.
  while (!objects_.empty()) objects_.pop_back();
  systemOrder_.clear();
  while (!systems_.empty()) systems_.pop_back();
}

// Callers set their flags before the guarded call, so a creation or start step that throws counts
// as done and is not retried, and the other components carry on. Throws that are not a
// std::exception pass through.
template <typename F>
void World::Guarded(Component& component, const char* step, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error("[{}] {} of \"{}\" stopped: {}", component.type().name, step, component.object().name,
               error.what());
  }
}

// --- Objects ---------------------------------------------------------------------------------

Object& World::BeginConstruction(std::string name, Transform* parent, Scene* scene) {
  Scene& home = parent != nullptr ? parent->object().scene() : (scene != nullptr ? *scene : *active_);
  auto object = std::make_unique<Object>(*this, home, std::move(name));
  Object& result = *object;
  result.constructing_ = true;
  result.index_ = objects_.size();
  objects_.push_back(std::move(object));
  result.transform_.parent_ = parent;
  TreeChanged();
  if (parent != nullptr) {
    parent->children_.push_back(&result.transform_);
  } else {
    home.roots_.push_back(&result.transform_);
  }
  return result;
}

void World::FinishConstruction(Object& root) {
  Object* roots[] = {&root};
  FinishConstruction(roots);
}

void World::FinishConstruction(std::span<Object* const> roots) {
  // Installers first, then injection of the whole tree, then the creation steps.
  std::vector<Component*> components;
  for (Object* root : roots) {
    ForEachObject(root->transform(), [&](Object& object) {
      for (auto& component : object.components_) components.push_back(component.get());
    });
  }
  // An installer anywhere in the tree has bound its services before the first field is filled, so
  // where it sits does not matter to the components that need them.
  for (Component* component : components) {
    if (auto* installer = dynamic_cast<Installer*>(component)) installer->InstallBindings();
  }
  for (Component* component : components) {
    if (!component->injected_) {
      component->injected_ = true;
      services.Inject(component->type(), component->type().fromThing(component));
    }
  }
  // Cleared across all roots before any is activated, so a component that a creation step adds to
  // another tree of the batch is injected at once.
  for (Object* root : roots) {
    ForEachObject(root->transform(), [](Object& object) { object.constructing_ = false; });
  }
  for (Object* root : roots) {
    Transform* parent = root->transform().parent();
    bool parentActive = parent == nullptr || parent->object().activeInHierarchy();
    root->RefreshActive(parentActive);
  }
}

Object& World::CreateObject(std::string name, Transform* parent) {
  Object& object = BeginConstruction(std::move(name), parent);
  FinishConstruction(object);
  return object;
}

void World::ForEachObject(Transform& root, const std::function<void(Object&)>& visit) {
  visit(root.object());
  for (size_t i = 0; i < root.children_.size(); ++i) ForEachObject(*root.children_[i], visit);
}

Component* World::AddComponent(Object& object, const TypeInfo& type,
                               const std::function<void(Component&)>& setup) {
  if (!type.createComponent) {
    Log::Error("[World] {} cannot be added to \"{}\": it is not a component that can be made", type.name,
               object.name);
    return nullptr;
  }
  std::unique_ptr<Component> component = type.createComponent();
  Component* raw = component.get();
  raw->object_ = &object;
  raw->type_ = &type;
  object.components_.push_back(std::move(component));
  // Components of a tree under construction are injected when it is finished.
  if (!object.constructing_) {
    raw->injected_ = true;
    services.Inject(type, raw);
  }
  // `setup` runs before `OnCreated`, so creation sees the values it sets. Services are already
  // injected by then, except in a tree under construction. On an inactive object, creation waits
  // for `ActivateTree`.
  if (setup) setup(*raw);
  Register(*raw);
  if (object.activeInHierarchy_ && !object.constructing_) {
    Create(*raw);
    Enable(*raw);
  }
  return raw;
}

void World::Register(Component& component) {
  const TypeInfo& type = component.type();
  component.serial_ = ++nextSerial_;
  for (auto& index : indexes_) {
    if (!index->matches(component)) continue;
    index->entries.push_back({&component, component.SlotIndex(), component.Generation()});
    index->ordered = false;
  }
  if (type.frame != nullptr) frameList_.push_back(&component);
  if (type.lateFrame != nullptr) lateList_.push_back(&component);
  if (type.physicsStep != nullptr) physicsList_.push_back(&component);
}

void World::Create(Component& component) {
  if (component.created_ || component.destroying_) return;
  component.created_ = true;
  Guarded(component, "Creation", [&] { component.OnCreated(); });
}

// Called from several paths, so it checks the whole state itself. `enabledCalled_` pairs each
// `OnEnabled` with one `OnDisabled`: `Disable` does nothing without it.
void World::Enable(Component& component) {
  if (!component.enabled_ || component.enabledCalled_ || !component.created_ || component.destroying_) return;
  if (!component.object_->activeInHierarchy_) return;
  component.enabledCalled_ = true;
  Guarded(component, "Enable", [&] { component.OnEnabled(); });
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.emplace_back(&component);
  }
}

void World::Disable(Component& component) {
  if (!component.enabledCalled_) return;
  component.enabledCalled_ = false;
  Guarded(component, "Disable", [&] { component.OnDisabled(); });
  scheduler.KillOwnedBy(Handle<Thing>(&component), true);
}

// Handles an object's own components before its children, creating and enabling each in turn. A
// callback may switch the object off again, so the flag is checked between steps, and the children
// are then left alone.
void World::ActivateTree(Object& object) {
  object.activeInHierarchy_ = true;
  for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
    Component& component = *object.components_[i];
    Create(component);
    if (!object.activeInHierarchy_) break;  // its creation step switched the object off
    Enable(component);
  }
  if (!object.activeInHierarchy_) return;
  for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
    object.transform_.children_[i]->object().RefreshActive(object.activeInHierarchy_);
  }
}

void World::DeactivateTree(Object& object) {
  // Above zero, a child not yet reached can still read active under an inactive parent, so
  // `Reachable` checks the ancestors. It is a count rather than a flag, so the end of a nested
  // switch-off does not end the outer one.
  ++deactivating_;
  object.activeInHierarchy_ = false;
  for (size_t i = 0; i < object.components_.size(); ++i) Disable(*object.components_[i]);
  for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
    object.transform_.children_[i]->object().RefreshActive(false);
  }
  --deactivating_;
}

void World::SetActive(Object& object, bool active) {
  if (object.active_ == active) return;
  object.active_ = active;
  Transform* parent = object.transform_.parent_;
  object.RefreshActive(parent == nullptr || parent->object().activeInHierarchy_);
}

void World::SetEnabled(Component& component, bool enabled) {
  if (component.enabled_ == enabled) return;
  component.enabled_ = enabled;
  if (enabled) {
    Enable(component);
  } else {
    Disable(component);
  }
}

void World::Destroy(Object& object) {
  if (object.destroying_) return;
  // The whole tree is marked at once, so searches by name skip it from now on, while removal waits
  // for `FlushEndOfFrame`. Destroying a child of a marked tree returns above.
  ForEachObject(object.transform(), [](Object& each) { each.destroying_ = true; });
  destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

void World::DestroyAfter(Object& object, double gameSeconds) {
  struct Delay {
    // A coroutine copies its by-value parameters into its frame, so the handle and delay outlive
    // this call. The handle finds nothing if the object has gone before the wait ends.
    static Task Run(World& world, Handle<Object> target, double seconds) {
      co_await GameSeconds(seconds);
      if (Object* alive = target.Get()) world.Destroy(*alive);
    }
  };
  static_cast<void>(Delay::Run(*this, Handle<Object>(&object), gameSeconds));
}

void World::DestroyImmediate(Object& object) {
  ForEachObject(object.transform(), [](Object& each) { each.destroying_ = true; });
  DestroyNow(object);
}

void World::DestroyNow(Object& object) {
  Handle<Object> handle(&object);
  // Disabled first, then destroyed, while tags and transforms are still readable.
  std::vector<Object*> tree;
  // The steps take the tree as a whole: all of it is disabled before the first `OnDestroyed`, and
  // this method frees nothing until the last one has run.
  ForEachObject(object.transform(), [&](Object& each) { tree.push_back(&each); });
  ++deactivating_;
  for (Object* each : tree) {
    each->activeInHierarchy_ = false;
    for (size_t i = 0; i < each->components_.size(); ++i) Disable(*each->components_[i]);
  }
  --deactivating_;
  for (Object* each : tree) {
    for (size_t i = 0; i < each->components_.size(); ++i) {
      Component& component = *each->components_[i];
      component.destroying_ = true;
      if (component.created_) Guarded(component, "Destruction", [&] { component.OnDestroyed(); });
    }
  }
  if (!handle.IsAlive()) return;
  // Taken while `parent_` is still set, since that decides which list this is. The top object
  // alone is unlinked, as the rest of the tree goes with it.
  auto& siblings = object.transform_.Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), &object.transform_), siblings.end());
  object.transform_.parent_ = nullptr;
  // `RunFrame` may be midway through one of these lists; a null entry keeps its positions steady,
  // where an erase would make it skip a component.
  auto forget = [this](Component* component) {
    for (auto* list : {&frameList_, &lateList_, &physicsList_})
      std::replace(list->begin(), list->end(), component, static_cast<Component*>(nullptr));
  };
  // Children before parents, so each one's parent is still there while it goes.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    Object* each = *it;
    for (auto& component : each->components_) forget(component.get());
    size_t index = each->index_;
    // Removal by swapping with the last: with 5 objects and index 1, the one in slot 4 moves to
    // slot 1 and its `index_` becomes 1. The doomed object leaves the list before it is freed, so
    // the list is whole while destructors run.
    if (index != objects_.size() - 1) {
      std::swap(objects_[index], objects_.back());
      objects_[index]->index_ = index;
    }
    std::unique_ptr<Object> doomed = std::move(objects_.back());
    objects_.pop_back();
    doomed.reset();
  }
}

void World::DestroyComponentNow(Component& component) {
  Object& object = component.object();
  Disable(component);
  if (component.created_) Guarded(component, "Destruction", [&] { component.OnDestroyed(); });
  for (auto* list : {&frameList_, &lateList_, &physicsList_})
    std::replace(list->begin(), list->end(), &component, static_cast<Component*>(nullptr));
  auto& components = object.components_;
  auto it = std::find_if(components.begin(), components.end(),
                         [&](const auto& c) { return c.get() == &component; });
  if (it != components.end()) components.erase(it);
}

void World::KeepAcrossLoads(Object& object) {
  Transform& root = object.transform().root();
  if (&root.object().scene() == persistent_) return;
  auto& roots = root.object().scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
  ForEachObject(root, [this](Object& each) { each.scene_ = persistent_; });
  persistent_->roots_.push_back(&root);
  TreeChanged();
}

// The first request for a type walks both scenes once; after that `Register` adds new components
// to the index. Slot and generation are stored so that a dead entry can be told without touching
// its pointer.
World::TypeIndex& World::IndexOf(const std::type_info& type, bool (*matches)(Component&)) {
  for (auto& index : indexes_) {
    if (*index->type == type) return *index;
  }
  auto index = std::make_unique<TypeIndex>();
  index->type = &type;
  index->matches = matches;
  for (Scene* scene : {active_, persistent_}) {
    for (Transform* root : scene->roots_) {
      ForEachObject(*root, [&](Object& object) {
        for (auto& component : object.components_) {
          // Components not yet registered (a template copy being filled in) join when they are.
          if (component->serial_ != 0 && matches(*component))
            index->entries.push_back({component.get(), component->SlotIndex(), component->Generation()});
        }
      });
    }
  }
  index->orderedAt = treeVersion_;
  indexes_.push_back(std::move(index));
  return *indexes_.back();
}

void World::NumberObjects() {
  if (numberedAt_ == treeVersion_) return;
  numberedAt_ = treeVersion_;
  uint64_t next = 0;
  std::vector<Transform*> pending;
  // Pushed backwards because the stack gives back the last one first. With active roots A and B
  // and persistent root P the stack is P, B, A, so A is 0, its descendants follow, then B, then P.
  for (Scene* scene : {persistent_, active_}) {
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) pending.push_back(*it);
  }
  // Depth first, in sibling order: the order in which a walk of the tree meets the objects.
  while (!pending.empty()) {
    Transform* at = pending.back();
    pending.pop_back();
    at->object().order_ = next++;
    for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) pending.push_back(*it);
  }
}

// The result views `entries` directly, so a later `Register` of a matching component can
// invalidate it. Order is in doubt after an entry was added or the tree changed; one pass then
// checks whether it still holds before paying for a sort.
std::span<const World::IndexEntry> World::Members(TypeIndex& index) {
  // Entries of destroyed components are dropped here rather than searched for as they go.
  std::erase_if(index.entries, [this](const IndexEntry& entry) {
    return slots.Resolve(entry.slot, entry.generation) != entry.component;
  });
  if (!index.ordered || index.orderedAt != treeVersion_) {
    NumberObjects();
    auto before = [](const IndexEntry& a, const IndexEntry& b) {
      uint64_t orderA = a.component->object_->order_;
      uint64_t orderB = b.component->object_->order_;
      return orderA != orderB ? orderA < orderB : a.component->serial_ < b.component->serial_;
    };
    if (!std::is_sorted(index.entries.begin(), index.entries.end(), before))
      std::sort(index.entries.begin(), index.entries.end(), before);
    index.ordered = true;
    index.orderedAt = treeVersion_;
  }
  return index.entries;
}

bool World::Reachable(const Object& object, bool includeInactive) const {
  if (object.scene_ != active_ && object.scene_ != persistent_) return false;
  if (includeInactive) return true;
  if (!object.activeInHierarchy_) return false;
  // Outside a top-down switch-off, an active object's parents are active too.
  if (deactivating_ == 0) return true;
  for (const Transform* at = object.transform_.parent_; at != nullptr; at = at->parent_) {
    if (!at->object().activeInHierarchy_) return false;
  }
  return true;
}

namespace {
// A plain function rather than a recursive std::function: searches by name walk the whole tree,
// and the call through the wrapper at every object cost as much as the walk itself.
Object* FindNamed(Transform& at, std::string_view name) {
  Object& object = at.object();
  if (!object.activeInHierarchy() || object.IsDestroying()) return nullptr;
  if (object.name == name) return &object;
  for (Transform* child : at.children()) {
    if (Object* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

Object* World::Find(std::string_view name) {
  for (Scene* scene : {active_, persistent_}) {
    for (Transform* root : scene->roots_) {
      if (Object* found = FindNamed(*root, name)) return found;
    }
  }
  return nullptr;
}

int World::LayerIndex(std::string_view name) const {
  for (size_t i = 0; i < layerNames_.size(); ++i) {
    if (layerNames_[i] == name) return static_cast<int>(i);
  }
  // Unknown names take the next free layer, so content can simply name the layers it uses.
  auto& names = const_cast<std::array<std::string, 32>&>(layerNames_);
  // With just "Default" named, the first new name gets layer 1 and later calls find it there. When
  // all 32 are taken, the result is layer 0.
  for (size_t i = 1; i < names.size(); ++i) {
    if (names[i].empty()) {
      names[i] = name;
      return static_cast<int>(i);
    }
  }
  Log::Error("[World] No free layer for \"{}\"", name);
  return 0;
}

void World::SetLayerName(int index, std::string name) {
  // The mask wraps the index into the 32 layers: 33 names layer 1 and -1 names layer 31.
  layerNames_[static_cast<size_t>(index) & 31u] = std::move(name);
}

// --- Scenes ----------------------------------------------------------------------------------

int World::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList.size(); ++i) {
    if (buildList[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool World::LoadScene(std::string_view name) {
  if (BuildIndexOf(name) < 0) {
    Log::Error("[World] Scene \"{}\" is not in the build list", name);
    return false;
  }
  pendingScene_ = name;
  // During a frame the load waits for its end; otherwise it happens before this returns, together
  // with queued destruction. True means the name is listed, not that the scene was built.
  if (!inFrame_) FlushEndOfFrame();
  return true;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  if (BuildIndexOf(name) < 0) {
    Log::Error("[World] Scene \"{}\" is not in the build list", name);
    load->isDone = true;
    return load;
  }
  pendingAsync_ = load;
  return load;
}

void World::SwapScene(const std::string& name) {
  Scene* old = active_;
  sceneUnloading(*old);
  // The old scene stays active through its own disable and destroy steps.
  auto roots = old->roots_;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    Object& object = (*it)->object();
    ForEachObject(**it, [](Object& each) { each.destroying_ = true; });
    DestroyNow(object);
  }
  old->loaded_ = false;
  TreeChanged();
  auto scene = std::make_unique<Scene>(name, BuildIndexOf(name));
  Scene* fresh = scene.get();
  scenes_.push_back(std::move(scene));
  // `active_` moves on before the old scene is freed, and the builder fills a scene that is
  // already active. Without a builder the empty scene counts as built; `sceneLoaded` is raised
  // either way.
  active_ = fresh;
  std::erase_if(scenes_, [old](const auto& each) { return each.get() == old; });
  lastSceneBuilt_ = !sceneBuilder_ || sceneBuilder_(*this, *fresh);
  if (!lastSceneBuilt_) Log::Error("[World] Scene \"{}\" could not be built", name);
  sceneLoaded(*fresh);
}

// --- Frames ----------------------------------------------------------------------------------

void World::RunStarts() {
  while (!startQueue_.empty()) {
    // Taken out whole because `OnStart` may enable more components; those land in the fresh queue
    // and the outer loop starts them in the same call.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& handle : queue) {
      Component* component = handle.Get();
      if (component == nullptr) continue;
      // Cleared even if the component is now off, so its next `Enable` queues it again.
      component->startQueued_ = false;
      if (component->started_ || component->IsDestroying() || !component->isActiveAndEnabled()) continue;
      component->started_ = true;
      Guarded(*component, "Start", [&] { component->OnStart(); });
    }
  }
}

void World::RunFrame(void (*TypeInfo::*hook)(Component*, float), float dt) {
  auto& list = hook == &TypeInfo::frame       ? frameList_
               : hook == &TypeInfo::lateFrame ? lateList_
                                              : physicsList_;
  // Fixed at the start: components added by a hook wait for the next run of this list. An active
  // one added in a frame hook is started by the second `RunStarts` and gets its late-frame hook in
  // the same `Step`.
  size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    if (component == nullptr || !component->started_ || !component->isActiveAndEnabled() ||
        component->IsDestroying()) {
      continue;
    }
    Guarded(*component, "Frame", [&] { (component->type_->*hook)(component, dt); });
  }
  std::erase(list, static_cast<Component*>(nullptr));
}

void World::PhysicsStepOnce(float dt) {
  time.inPhysicsStep = true;
  float frameDelta = time.deltaTime;
  time.deltaTime = dt;
  for (System* system : systemOrder_) system->BeforePhysicsStep(dt);
  RunFrame(&TypeInfo::physicsStep, dt);
  for (System* system : systemOrder_) system->PhysicsStep(dt);
  time.deltaTime = frameDelta;
  time.inPhysicsStep = false;
}

void World::Step(float realDeltaSeconds) {
  inFrame_ = true;
  realDeltaSeconds = std::max(realDeltaSeconds, 0.0f);
  time.unscaledDeltaTime = realDeltaSeconds;
  time.unscaledTime += realDeltaSeconds;
  // A stall of 1 second at scale 1 moves game time by a third of a second with the default
  // maximum, while unscaled time takes the full second.
  float dt = std::min(realDeltaSeconds, time.maximumDeltaTime) * std::max(time.timeScale, 0.0f);
  time.deltaTime = dt;
  time.time += dt;
  ++time.frameCount;
  scheduler.BeginFrame({time.time, time.unscaledTime, time.frameCount});

  if (dt > 0) {
    physicsAccumulator_ += dt;
    int steps = 0;
    // Whole steps are taken and the rest carried over: 0.05 banked with a step of 0.02 runs two
    // and keeps 0.01. At eight steps the remainder is dropped, so slow frames do not build up ever
    // more physics work.
    while (physicsAccumulator_ >= time.fixedDeltaTime && steps < 8) {
      PhysicsStepOnce(time.fixedDeltaTime);
      physicsAccumulator_ -= time.fixedDeltaTime;
      ++steps;
    }
    if (steps == 8) physicsAccumulator_ = 0;
  }
  RunStarts();
  RunFrame(&TypeInfo::frame, dt);
  scheduler.Update();
  for (System* system : systemOrder_) system->Frame(dt);
  RunStarts();
  RunFrame(&TypeInfo::lateFrame, dt);
  for (System* system : systemOrder_) system->LateFrame(dt);
  inFrame_ = false;

  if (pendingAsync_) {
    auto& load = *pendingAsync_;
    // From 0 the progress reads 0.3, 0.6 and 0.9 over three calls, then holds at 0.9 until
    // activation is allowed; the scene itself is built in the flush below.
    load.progress = std::min(0.9f, load.progress + 0.3f);
    if (load.progress >= 0.9f && load.allowSceneActivation) {
      pendingScene_ = load.name;
      load.progress = 1;
    }
  }
  FlushEndOfFrame();
}

void World::FlushEndOfFrame() {
  // Destruction callbacks may queue more, so rounds repeat until both queues are empty. The limit
  // of 16 stops an endless chain, and what is left waits for the next flush.
  for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& handle : components) {
      if (Component* component = handle.Get()) DestroyComponentNow(*component);
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& handle : objects) {
      if (Object* object = handle.Get()) DestroyNow(*object);
    }
  }
  if (!pendingScene_.empty()) {
    // Both pending fields are emptied before the swap, so a request made by its callbacks is not
    // wiped out afterwards. The async load completes if its name is the one loaded.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto async = std::move(pendingAsync_);
    SwapScene(name);
    if (async && async->name == name) {
      async->isDone = true;
      async->completed();
    }
  }
}

void World::ApplicationPause(bool paused) {
  for (Component* component : FindAll<Component>()) {
    Guarded(*component, "Pause", [&] { component->OnApplicationPause(paused); });
  }
}

void World::ApplicationFocus(bool focused) {
  for (Component* component : FindAll<Component>()) {
    Guarded(*component, "Focus", [&] { component->OnApplicationFocus(focused); });
  }
}

void World::ApplicationQuit() {
  if (quitting_) return;
  quitting_ = true;
  for (Component* component : FindAll<Component>()) {
    Guarded(*component, "Quit", [&] { component->OnApplicationQuit(); });
  }
}

void World::Invoke(Component& owner, double seconds, std::function<void()> call) {
  struct Delay {
    // The body does not read its owner, but C++ also offers a coroutine's arguments to the
    // constructor of its promise type, so the parameter should not be dropped as unused. `delayed`
    // is taken by value to live in the coroutine's frame through the wait.
    static Task Run(Component& /*owner*/, double wait, std::function<void()> delayed) {
      co_await GameSeconds(wait);
      delayed();
    }
  };
  static_cast<void>(Delay::Run(owner, seconds, std::move(call)));
}

}  // namespace engine
