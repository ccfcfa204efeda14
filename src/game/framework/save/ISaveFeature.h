#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/framework/save/SaveData.h"
#include "game/framework/save/SaveFileVariant.h"
#include "game/framework/save/SaveValueText.h"

namespace game {

/// The save store as features and components see it: values by key in one of the save files.
/// A save is written at once; a load sees what is on disk. Failures are logged by the store
/// and never reach the caller, which gets its default instead.
class ISaveFeature {
 public:
  virtual ~ISaveFeature() = default;

  /// Deletes the whole file.
  virtual void Clear(SaveFileVariant variant) = 0;
  virtual bool IsKeyPresent(std::string_view key, SaveFileVariant variant) = 0;

  template <SaveValue T>
  T Load(std::string_view key, T defaultValue, SaveFileVariant variant) {
    std::optional<std::string> text = LoadText(key, variant);
    if (!text) return defaultValue;
    return SaveData::Convert(key, *text, std::move(defaultValue));
  }
  std::string Load(std::string_view key, const char* defaultValue, SaveFileVariant variant) {
    return Load<std::string>(key, std::string(defaultValue), variant);
  }

  template <typename T>
  requires SaveValue<T> || std::is_convertible_v<T, std::string_view>
  void Save(const T& value, std::string_view key, SaveFileVariant variant) {
    SaveText(SaveValueText::ToText(value), key, variant);
  }

  virtual void DeleteKey(std::string_view key, SaveFileVariant variant) = 0;

  /// The stored text under `key`, or std::nullopt when the key is absent.
  virtual std::optional<std::string> LoadText(std::string_view key, SaveFileVariant variant) = 0;
  /// Stores `text` under `key`, replacing what was there.
  virtual void SaveText(std::string text, std::string_view key, SaveFileVariant variant) = 0;
};

}  // namespace game
