#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

/// Loads every scene, template and asset of a content folder in a scratch world and lists
/// what is wrong, each line with file, object path and field: unknown components, fields and
/// operations, arguments of the wrong type, broken references, missing fields or resources.
class ContentChecker {
 public:
  /// `prepare` registers the game's types and services in the scratch world.
  static std::vector<std::string> Check(const std::filesystem::path& root,
                                        const std::function<void(World&)>& prepare);
};

}  // namespace engine
