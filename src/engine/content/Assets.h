#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Maths.h"
#include "engine/reflect/Schema.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class World;
class Object;
class Transform;
class Scene;
class LoadContext;

/// The content folder as the game sees it: configuration assets and object templates by
/// resource path ("Configs/Movement", "UI/PopUp/Shop"), loaded once and shared for the run,
/// and scenes by name. Assets are mutable: what one part of the game changes, all see.
/// A path that names nothing gives none (and a warning), never a crash.
class Assets {
 public:
  Assets(World& world, std::filesystem::path root);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const std::filesystem::path& root() const { return root_; }

  /// The shared asset at a resource path, or nullptr when it is missing or of another type.
  template <typename T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path, &types_.Get<T>()));
  }
  std::shared_ptr<Asset> LoadAsset(std::string_view path, const TypeInfo* expected);
  /// Every asset of type T under a folder, in path order.
  template <typename T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& path : List(folder)) {
      if (auto asset = std::dynamic_pointer_cast<T>(LoadAsset(path, nullptr))) result.push_back(asset);
    }
    return result;
  }
  /// A fresh copy of the asset at a path, not shared with anyone.
  template <typename T>
  std::shared_ptr<T> LoadCopy(std::string_view path) {
    return std::dynamic_pointer_cast<T>(CopyAsset(path));
  }
  std::shared_ptr<Asset> CopyAsset(std::string_view path);
  /// A new asset of T made at run time with its defaults.
  template <typename T>
  std::shared_ptr<T> Make() {
    return std::dynamic_pointer_cast<T>(MakeAsset(types_.Get<T>()));
  }
  std::shared_ptr<Asset> MakeAsset(const TypeInfo& type);

  /// Whether a resource path names a template; `Instantiate` makes a copy of it.
  bool IsTemplate(std::string_view path);
  /// A new copy of a template, under `parent`, with its own pose kept unless one is given;
  /// nullptr when the path names no template.
  Object* Instantiate(std::string_view path, Transform* parent = nullptr);
  Object* Instantiate(std::string_view path, Vec3 position, Quat rotation, Transform* parent = nullptr);
  /// A new copy of any object tree (a template's prototype or a live object).
  Object& Instantiate(Object& original, Transform* parent = nullptr);
  /// The template's prototype, to read fields without making a copy (and to change them for
  /// every later copy). Never active.
  Object* Prototype(std::string_view path);

  /// Builds a scene from "scenes/NAME". Returns false (with errors logged) when it is broken.
  /// Without `activate` the objects are only built (for checking), and no lifecycle step runs.
  bool BuildScene(Scene& scene, bool activate = true);

  /// Every resource path under a folder ("" for all), without extension.
  std::vector<std::string> List(std::string_view folder) const;
  std::optional<nlohmann::json> ReadJson(std::string_view path, std::string* error = nullptr) const;

  /// Builds an object tree from its description under `parent` (content loading and tests).
  Object* BuildTree(const nlohmann::json& description, Transform* parent, Scene* scene, LoadContext& context);

  World& world() const { return world_; }

 private:
  class Context;
  /// Copies a tree without running its lifecycle steps (the caller finishes its construction).
  Object& CopyTree(Object& original, Transform* parent);
  Object* BuildObject(const nlohmann::json& description, Transform* parent, Scene* scene,
                      LoadContext& context);
  void LoadComponents(Object& object, const nlohmann::json& list, LoadContext& context);

  World& world_;
  TypeRegistry& types_;
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
  std::map<std::string, Object*, std::less<>> prototypes_;
  Scene* templateScene_ = nullptr;
};

/// Loads the fields of `self` (of `type`) from a JSON object, telling unknown and missing ones.
void LoadFields(const TypeInfo& type, void* self, const nlohmann::json& json, LoadContext& context,
                std::initializer_list<std::string_view> reserved = {});

}  // namespace engine
