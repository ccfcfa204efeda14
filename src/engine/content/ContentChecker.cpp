/*
 * Builds every scene, template and typed asset under a content folder in a scratch world and
 * returns what went wrong. Most loaders report by logging, so a quiet capture is installed first
 * and turns each logged error into a list entry, next to the problems pushed here directly.
 * Warnings are dropped.
 */
#include "engine/content/ContentChecker.h"

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<std::string> ContentChecker::Check(const std::filesystem::path& root,
                                               const std::function<void(World&)>& prepare) {
  std::vector<std::string> problems;
  Log::Capture capture(
      [&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) problems.emplace_back(text);
      },
      true);
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) {
    problems.push_back("[Content] no content folder at " + root.string());
    return problems;
  }
  World world;
  if (prepare) prepare(world);
  Assets assets(world, root);
  for (const std::string& path : assets.List("")) {
    std::string readError;
    auto json = assets.ReadJson(path, &readError);
    if (!json) {
      problems.push_back("[Content] " + path + ": " + (readError.empty() ? "unreadable" : readError));
      continue;
    }
    if (path.starts_with("scenes/")) {
      // Cuts off "scenes/", so "scenes/Shop" builds a scene named "Shop".
      Scene scene(path.substr(7), -1);
      assets.BuildScene(scene, false);
      // The scene's objects are torn down with the scratch world.
      continue;
    }
    // A file with both keys counts as a template; one with neither is checked only for being
    // readable.
    if (json->is_object() && json->contains("object")) {
      assets.Prototype(path);
    } else if (json->is_object() && json->contains("type")) {
      assets.LoadAsset(path, nullptr);
    }
  }
  return problems;
}

}  // namespace engine
