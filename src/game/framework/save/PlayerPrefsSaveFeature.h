#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/core/BaseFeature.h"

namespace engine {
class IPreferences;
class World;
}  // namespace engine

namespace game {

/// A second save store over the device preferences, kept for tools; the game saves through
/// `ISaveFeature`. Plain operations prefix the key with the active scene's name and "_"; the
/// `...WithoutPrefix` ones use the key as given. Every save writes the preferences out at once.
class PlayerPrefsSaveFeature : public BaseFeature<> {
 public:
  int LoadInt(std::string_view key, int defaultValue = 0) const;
  float LoadFloat(std::string_view key, float defaultValue = 0) const;
  std::string LoadString(std::string_view key, std::string_view defaultValue = {}) const;
  /// True when the stored integer is 1.
  bool LoadBool(std::string_view key, bool defaultValue = false) const;
  /// A decimal text read as an unsigned 64-bit number; the default when it does not parse.
  uint64_t LoadUlong(std::string_view key, uint64_t defaultValue = 0) const;

  int LoadIntWithoutPrefix(std::string_view key, int defaultValue = 0) const;
  float LoadFloatWithoutPrefix(std::string_view key, float defaultValue = 0) const;
  std::string LoadStringWithoutPrefix(std::string_view key, std::string_view defaultValue = {}) const;
  bool LoadBoolWithoutPrefix(std::string_view key, bool defaultValue = false) const;
  uint64_t LoadUlongWithoutPrefix(std::string_view key, uint64_t defaultValue = 0) const;

  void Save(std::string_view key, int value) { SaveWithoutPrefix(Prefixed(key), value); }
  void Save(std::string_view key, bool value) { SaveWithoutPrefix(Prefixed(key), value); }
  void Save(std::string_view key, float value) { SaveWithoutPrefix(Prefixed(key), value); }
  void Save(std::string_view key, uint64_t value) { SaveWithoutPrefix(Prefixed(key), value); }
  void Save(std::string_view key, std::string_view value) { SaveWithoutPrefix(Prefixed(key), value); }
  // Without these a text literal would be taken as a bool.
  void Save(std::string_view key, const char* value) { Save(key, std::string_view(value)); }
  void SaveWithoutPrefix(std::string_view key, const char* value) {
    SaveWithoutPrefix(key, std::string_view(value));
  }

  void SaveWithoutPrefix(std::string_view key, int value);
  void SaveWithoutPrefix(std::string_view key, bool value);
  void SaveWithoutPrefix(std::string_view key, float value);
  void SaveWithoutPrefix(std::string_view key, uint64_t value);
  void SaveWithoutPrefix(std::string_view key, std::string_view value);

  bool IsKeyPresent(std::string_view key, bool isPrefixed) const;
  /// Deletes both the prefixed and the bare key.
  void DeleteKey(std::string_view key);
  void Clear();

  static void Describe(engine::Schema<PlayerPrefsSaveFeature>& feature);

 private:
  std::string Prefixed(std::string_view key) const;

  engine::World* world_ = nullptr;
  engine::IPreferences* preferences_ = nullptr;
};

}  // namespace game
