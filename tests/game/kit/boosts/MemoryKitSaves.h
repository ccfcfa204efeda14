/*
 * Keeps saved texts in a public map keyed by file and key, so that the same key in two files stays
 * two values and tests can inspect the contents.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/kit/boosts/IKitSaveStore.h"

namespace game {

/// The kit's save store in memory, one map per file.
class MemoryKitSaves : public IKitSaveStore {
 public:
  std::map<std::pair<KitSaveFile, std::string>, std::string> values;

  bool IsKeyPresent(std::string_view key, KitSaveFile file) override {
    return values.contains({file, std::string(key)});
  }
  std::optional<std::string> LoadText(std::string_view key, KitSaveFile file) override {
    auto found = values.find({file, std::string(key)});
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void SaveText(std::string text, std::string_view key, KitSaveFile file) override {
    // Replaces an earlier text under the same key and file.
    values[{file, std::string(key)}] = std::move(text);
  }
};

}  // namespace game
