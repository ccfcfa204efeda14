/*
 * Reads JSON files under the content root and turns them into shared assets, template prototypes
 * and scenes. Loading runs in stages: build the objects and fill their fields, run the fixups
 * deferred meanwhile, report the collected errors, and only then finish construction of what
 * should go live. Assets and prototypes are cached by path, and instances are made by copying a
 * prototype's tree. A Context belongs to one file being loaded and holds its roots, fixups and
 * error location.
 */
#include "engine/content/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {
void LoadRecordFields(const TypeInfo& info, void* self, const nlohmann::json& json, LoadContext& context) {
  LoadFields(info, self, json, context);
}
}  // namespace detail

// Walks the JSON keys and lets each matching field load itself, then checks for required fields
// that were absent. Problems are added to the context and loading goes on, so one pass can report
// several mistakes. A field that is not mentioned is not touched, which is what lets overrides on
// a template instance change just what they name.
void LoadFields(const TypeInfo& type, void* self, const nlohmann::json& json, LoadContext& context,
                std::initializer_list<std::string_view> reserved) {
  if (!json.is_object()) {
    context.Error("expected the fields of " + type.name + ", found " + json.dump());
    return;
  }
  for (const auto& [key, value] : json.items()) {
    // Reserved keys are read by the caller, such as "type" and "enabled" on a component, and would
    // otherwise be reported as unknown fields.
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    const FieldInfo* field = type.FindField(key);
    if (field == nullptr) {
      context.Error(type.name + " has no field " + key);
      continue;
    }
    LoadContext::Scope scope(context, "." + key);
    field->load(self, value, context);
  }
  for (const auto& field : type.fields) {
    if (field.required && !json.contains(field.name))
      context.Error(type.name + " needs the field " + field.name);
  }
}

/// Loading one file: resolves paths within the tree it builds and reports where errors are.
class Assets::Context final : public LoadContext {
 public:
  Context(Assets& assets, std::string file) : assets_(assets) { location_ = std::move(file); }

  const TypeRegistry& Types() const override { return assets_.world().types; }
  std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& expected) override {
    const TypeInfo* type = assets_.world().types.Find(std::type_index(expected));
    // No expected type is passed, so a null here means that nothing loaded, and a wrong type can
    // be reported below with both names.
    auto asset = assets_.LoadAsset(path, nullptr);
    if (!asset) {
      Error("no asset at \"" + std::string(path) + "\"");
      return nullptr;
    }
    if (type != nullptr && asset->type() != nullptr && !asset->type()->IsA(*type) &&
        expected != typeid(Asset)) {
      Error("\"" + std::string(path) + "\" is a " + asset->type()->name + ", not a " + type->name);
      return nullptr;
    }
    return asset;
  }
  // Put off until the tree stands, because a reference may name an object that has not been built
  // yet.
  void Defer(std::function<void(LoadContext&)> fixup) override { fixups_.push_back(std::move(fixup)); }
  // Looks only among the roots of the file being loaded. An empty path or "." is the first root;
  // "Player/Hand" needs a root named Player and then asks its transform for "Hand". If that fails,
  // the search goes on to the next root of the same name.
  Thing* FindObject(std::string_view path) override {
    if (path.empty() || path == ".") return roots_.empty() ? nullptr : roots_.front();
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Object* root : roots_) {
      if (root->name != first) continue;
      if (slash == std::string_view::npos) return root;
      if (Transform* found = root->transform().Find(path.substr(slash + 1))) return &found->object();
    }
    return nullptr;
  }
  void AddRoot(Object& root) { roots_.push_back(&root); }
  void RunFixups() {
    for (size_t i = 0; i < fixups_.size(); ++i) fixups_[i](*this);
    fixups_.clear();
  }
  // Logs the collected errors with the file's path and tells whether there were none.
  bool Report() {
    for (const auto& error : Errors()) Log::Error("[Content] {}: {}", location_, error);
    return Errors().empty();
  }

 private:
  Assets& assets_;
  std::string location_;
  std::vector<Object*> roots_;
  std::vector<std::function<void(LoadContext&)>> fixups_;
};

Assets::Assets(World& world, std::filesystem::path root)
    : world_(world), types_(world.types), root_(std::move(root)) {}

Assets::~Assets() = default;

// A file that cannot be opened leaves `error` untouched, while bad JSON fills it in. Callers rely
// on this to tell a missing file from a broken one.
std::optional<nlohmann::json> Assets::ReadJson(std::string_view path, std::string* error) const {
  std::ifstream file(root_ / (std::string(path) + ".json"));
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  // The false turns off exceptions, so a syntax error comes back as a discarded value.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) {
    if (error != nullptr) *error = "is not valid JSON";
    return std::nullopt;
  }
  return json;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
  std::vector<std::string> paths;
  std::filesystem::path base = root_ / std::string(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(base, error)) return paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(base, error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Made relative to the content root and stripped of its extension, so the result can be passed
    // back to the loading methods: "Configs/Movement.json" is listed as "Configs/Movement".
    std::string relative =
        std::filesystem::relative(entry.path(), root_).replace_extension().generic_string();
    paths.push_back(relative);
  }
  // Directory iteration has no set order; sorting gives the same list on each run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Returns the cached asset or creates one from the "type" named in the file. A load that fails
// before the asset is created is not cached, so the next request reads the file again. Field
// errors are logged, but the asset is still returned with whatever loaded.
std::shared_ptr<Asset> Assets::LoadAsset(std::string_view path, const TypeInfo* expected) {
  if (auto it = assets_.find(path); it != assets_.end()) {
    if (expected != nullptr && it->second && !it->second->type()->IsA(*expected)) return nullptr;
    return it->second;
  }
  std::string error;
  auto json = ReadJson(path, &error);
  if (!json || !json->is_object() || !json->contains("type")) {
    if (!error.empty()) Log::Error("[Content] {}: {}", path, error);
    return nullptr;
  }
  const TypeInfo* type = world_.types.Find((*json)["type"].get<std::string>());
  if (type == nullptr || !type->createPlain) {
    Log::Error("[Content] {}: unknown asset type {}", path, (*json)["type"].dump());
    return nullptr;
  }
  auto asset = std::static_pointer_cast<Asset>(type->createPlain());
  asset->path_ = path;
  asset->type_ = type;
  // Cached before its fields load, so assets may refer to each other.
  assets_.emplace(std::string(path), asset);
  Context context(*this, std::string(path));
  LoadFields(*type, asset.get(), *json, context, {"type"});
  context.RunFixups();
  context.Report();
  // Checked last, so an asset of another type stays cached for callers who ask for the right one.
  if (expected != nullptr && !type->IsA(*expected)) return nullptr;
  return asset;
}

// Makes a separate record by copying the declared fields one by one, so a member that is not
// declared in the type keeps its default. The copy keeps the original's path but is not put in the
// cache, and later loads still return the original.
std::shared_ptr<Asset> Assets::CopyAsset(std::string_view path) {
  auto original = LoadAsset(path, nullptr);
  if (!original) return nullptr;
  auto copy = MakeAsset(*original->type());
  for (const auto& field : original->type()->fields) field.copy(copy.get(), original.get());
  copy->path_ = original->path_;
  return copy;
}

// Starts with default fields and an empty path, outside the cache. Null when the type cannot be
// created as a plain record.
std::shared_ptr<Asset> Assets::MakeAsset(const TypeInfo& type) {
  if (!type.createPlain) return nullptr;
  auto asset = std::static_pointer_cast<Asset>(type.createPlain());
  asset->type_ = &type;
  return asset;
}

// Builds one object and, by recursion, its children. The order matters: the base comes first, from
// a template or empty, then the object's own settings, then components, then children, so that
// what is written here overrides what the template brought. Construction is left unfinished for
// the caller to complete.
Object* Assets::BuildObject(const nlohmann::json& description, Transform* parent, Scene* scene,
                            LoadContext& context) {
  if (!description.is_object()) {
    context.Error("expected an object, found " + description.dump());
    return nullptr;
  }
  std::string name = description.value("name", "Object");
  LoadContext::Scope scope(context, "/" + name);
  Object* object = nullptr;
  if (description.contains("template")) {
    // An instance of another template; its own fields may follow as overrides below.
    std::string path = description["template"].get<std::string>();
    Object* prototype = Prototype(path);
    if (prototype == nullptr) {
      context.Error("no template at \"" + path + "\"");
      return nullptr;
    }
    // CopyTree is used rather than Instantiate, because finishing must wait until the overrides
    // below and the file's fixups are done.
    object = &CopyTree(*prototype, parent);
    // Without a name of its own, the instance keeps the template's name instead of the default
    // "Object".
    if (description.contains("name")) object->name = name;
  } else {
    object = &world_.BeginConstruction(name, parent, scene);
  }
  if (description.contains("active")) object->active_ = description["active"].get<bool>();
  if (description.contains("layer")) {
    const auto& layer = description["layer"];
    // A layer may be given by name, looked up in the world, or directly as a number.
    object->layer = layer.is_string() ? world_.LayerIndex(layer.get<std::string>()) : layer.get<int>();
  }
  Transform& transform = object->transform();
  if (description.contains("position")) {
    Vec3 position{};
    FieldTraits<Vec3>::Load(position, description["position"], context);
    transform.SetLocalPosition(position);
  }
  if (description.contains("rotation")) {
    Quat rotation{};
    FieldTraits<Quat>::Load(rotation, description["rotation"], context);
    transform.SetLocalRotation(rotation);
  }
  if (description.contains("scale")) {
    Vec3 scale{};
    // A single number scales evenly: 2 becomes (2, 2, 2).
    if (description["scale"].is_number()) {
      scale = Vec3(description["scale"].get<float>());
    } else {
      FieldTraits<Vec3>::Load(scale, description["scale"], context);
    }
    transform.SetLocalScale(scale);
  }
  if (description.contains("components")) LoadComponents(*object, description["components"], context);
  if (description.contains("children")) {
    // Children are added to those that came with the template; they do not replace them.
    for (const auto& child : description["children"]) BuildObject(child, &transform, scene, context);
  }
  static const char* known[] = {"name",  "active",     "layer",    "position", "rotation",
                                "scale", "components", "children", "template"};
  // Unknown keys are reported so that a misspelt one does not go unnoticed. A new key must be
  // added to the list above as well as read.
  for (const auto& [key, value] : description.items()) {
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
      context.Error("unknown key \"" + key + "\" in an object");
    }
  }
  return object;
}

// Adds or overrides components from a list. A bad entry is reported and skipped, and the rest
// still load.
void Assets::LoadComponents(Object& object, const nlohmann::json& list, LoadContext& context) {
  if (!list.is_array()) {
    context.Error("\"components\" must be a list");
    return;
  }
  for (const auto& description : list) {
    if (!description.is_object() || !description.contains("type") || !description["type"].is_string()) {
      context.Error("a component needs a \"type\"");
      continue;
    }
    std::string typeName = description["type"].get<std::string>();
    LoadContext::Scope scope(context, "#" + typeName);
    const TypeInfo* type = world_.types.Find(typeName);
    if (type == nullptr || !type->createComponent) {
      context.Error("unknown component " + typeName);
      continue;
    }
    // A component of the same type already there (from a template) takes the overrides.
    Component* component = object.FindComponent(*type);
    // The type must match exactly: a found component of a derived type does not take the
    // overrides, and a new one is added instead.
    if (component == nullptr || &component->type() != type) component = object.AddComponent(*type);
    if (component == nullptr) continue;
    if (description.contains("enabled")) component->enabled_ = description["enabled"].get<bool>();
    // Fields are addressed from the pointer that fromThing gives for the concrete type, not from
    // the Component base pointer.
    LoadFields(*type, type->fromThing(component), description, context, {"type", "enabled"});
  }
}

Object* Assets::BuildTree(const nlohmann::json& description, Transform* parent, Scene* scene,
                          LoadContext& context) {
  Object* root = BuildObject(description, parent, scene, context);
  // Only the top of a tree is registered for path lookup; its children are reached through it.
  // Registration comes after the build, one more reason why references wait for the fixups.
  if (auto* own = dynamic_cast<Context*>(&context); own != nullptr && root != nullptr) own->AddRoot(*root);
  return root;
}

// Builds the template's tree once per path and returns the same object afterwards. A failure is
// not cached.
Object* Assets::Prototype(std::string_view path) {
  if (auto it = prototypes_.find(path); it != prototypes_.end()) return it->second;
  std::string error;
  auto json = ReadJson(path, &error);
  if (!json || !json->is_object() || !json->contains("object")) {
    if (!error.empty()) Log::Error("[Content] {}: {}", path, error);
    return nullptr;
  }
  // The template gets its own context even when it is requested in the middle of another file, so
  // its paths resolve within its own tree and its errors carry its own name.
  Context context(*this, std::string(path));
  // Kept in the persistent scene and not passed to FinishConstruction, since it serves as a
  // pattern to copy from.
  Object* prototype = BuildTree((*json)["object"], nullptr, &world_.persistentScene(), context);
  if (prototype == nullptr) {
    context.Report();
    return nullptr;
  }
  context.RunFixups();
  context.Report();
  prototypes_.emplace(std::string(path), prototype);
  return prototype;
}

// Asking builds and caches the prototype if the path names one.
bool Assets::IsTemplate(std::string_view path) { return Prototype(path) != nullptr; }

Object& Assets::Instantiate(Object& original, Transform* parent) {
  Object& copy = CopyTree(original, parent);
  world_.FinishConstruction(copy);
  return copy;
}

// Works in two passes. The first creates the objects and empty components and notes each original
// with its copy; the second fills in the fields. A reference may point to something later in the
// tree, so the table must be complete before any reference is redirected. The caller has to finish
// construction.
Object& Assets::CopyTree(Object& original, Transform* parent) {
  // Build the copy's objects in the same shape, then copy fields and point references at copies.
  RemapTable table;
  std::vector<std::pair<Object*, Object*>> pairs;
  std::function<Object&(Object&, Transform*)> copyTree = [&](Object& from, Transform* under) -> Object& {
    // A scene is named only for the top object without a parent; the others are placed through
    // their parent.
    Object& to =
        world_.BeginConstruction(from.name, under, under == nullptr ? &world_.activeScene() : nullptr);
    to.layer = from.layer;
    to.active_ = from.active_;
    to.transform().SetLocalPosition(from.transform().localPosition());
    to.transform().SetLocalRotation(from.transform().localRotation());
    to.transform().SetLocalScale(from.transform().localScale());
    table.Add(Handle<Thing>(&from), Handle<Thing>(&to));
    table.Add(Handle<Thing>(&from.transform()), Handle<Thing>(&to.transform()));
    pairs.emplace_back(&from, &to);
    for (const auto& component : from.components()) {
      // Components being destroyed are left out, which is why the second pass cannot match the two
      // lists by plain index.
      if (component->IsDestroying()) continue;
      const TypeInfo& type = component->type();
      std::unique_ptr<Component> made = type.createComponent();
      Component* raw = made.get();
      // The component is made directly from its type, so its owner, type and enabled state are set
      // by hand here.
      raw->object_ = &to;
      raw->type_ = &type;
      raw->enabled_ = component->enabled_;
      to.components_.push_back(std::move(made));
      table.Add(Handle<Thing>(component.get()), Handle<Thing>(raw));
    }
    for (Transform* child : from.transform().children()) copyTree(child->object(), &to.transform());
    return to;
  };
  Object& copy = copyTree(original, parent);
  for (auto [from, to] : pairs) {
    for (size_t i = 0; i < to->components_.size(); ++i) {
      Component* source = nullptr;
      size_t live = 0;
      for (const auto& component : from->components()) {
        if (component->IsDestroying()) continue;
        // Finds the i-th source component that is not being destroyed. With sources A, B (being
        // destroyed) and C, the copies are A and C, and i = 1 passes over B and lands on C.
        if (live++ == i) source = component.get();
      }
      Component* target = to->components_[i].get();
      const TypeInfo& type = target->type();
      void* self = type.fromThing(target);
      const void* other = type.fromThing(source);
      for (const auto& field : type.fields) {
        field.copy(self, other);
        // Must follow the copy, which has just written the original's reference; the remap then
        // uses the table to point it at the copied object.
        if (field.remap) field.remap(self, table);
      }
      // Registered once its fields are filled, so the world does not receive a half-copied
      // component.
      world_.Register(*target);
    }
  }
  return copy;
}

Object* Assets::Instantiate(std::string_view path, Transform* parent) {
  Object* prototype = Prototype(path);
  if (prototype == nullptr) {
    Log::Warning("[Assets] No template at \"{}\"", path);
    return nullptr;
  }
  return &Instantiate(*prototype, parent);
}

Object* Assets::Instantiate(std::string_view path, Vec3 position, Quat rotation, Transform* parent) {
  Object* prototype = Prototype(path);
  if (prototype == nullptr) {
    Log::Warning("[Assets] No template at \"{}\"", path);
    return nullptr;
  }
  // Placed before its creation steps run, so they see where they are.
  Vec3 keepPosition = prototype->transform().localPosition();
  Quat keepRotation = prototype->transform().localRotation();
  // The arguments are in world space but the transform stores local values. Under an unrotated,
  // unscaled parent at x = 5, a position of x = 7 becomes a local 2.
  prototype->transform().SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position)
                                                            : position);
  prototype->transform().SetLocalRotation(parent != nullptr ? glm::inverse(parent->rotation()) * rotation
                                                            : rotation);
  Object& copy = Instantiate(*prototype, parent);
  // The prototype is shared by later copies, so its own placement is put back.
  prototype->transform().SetLocalPosition(keepPosition);
  prototype->transform().SetLocalRotation(keepRotation);
  return &copy;
}

// Builds the scene's objects from "scenes/" plus its name. Returns false if the file is missing or
// had errors, though after field errors the objects that were built remain and are still
// activated.
bool Assets::BuildScene(Scene& scene, bool activate) {
  std::string path = "scenes/" + scene.name();
  std::string error;
  auto json = ReadJson(path, &error);
  if (!json || !json->is_object()) {
    Log::Error("[Content] {}: {}", path, error.empty() ? "missing" : error);
    return false;
  }
  Context context(*this, path);
  std::vector<Object*> roots;
  if (json->contains("objects")) {
    for (const auto& description : (*json)["objects"]) {
      if (Object* root = BuildTree(description, nullptr, &scene, context)) roots.push_back(root);
    }
  }
  // Run after the last root is built, so objects can refer to each other across roots in either
  // order.
  context.RunFixups();
  bool clean = context.Report();
  // The roots are finished together, after references are resolved; without `activate` they stay
  // unfinished and the caller must see to it.
  if (activate) world_.FinishConstruction(roots);
  return clean;
}

}  // namespace engine
