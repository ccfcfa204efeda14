#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/framework/save/SaveValueText.h"
#include "game/framework/save/SerializableDictionary.h"

namespace game {

/// The content of one save file: value texts by key. Written as
/// { "Data": { "keys": [...], "values": [...] } }, every value a JSON string.
class SaveData {
 public:
  SerializableDictionary<std::string, std::string> Data;

  /// The value under `key` as T; `defaultValue` when the key is absent or its text does not
  /// convert (then with a warning naming the key).
  template <SaveValue T>
  T GetValue(std::string_view key, T defaultValue) const {
    std::string text;
    if (!Data.TryGetValue(std::string(key), text)) return defaultValue;
    return Convert(key, text, std::move(defaultValue));
  }

  /// Converts a stored text as `GetValue` does.
  template <SaveValue T>
  static T Convert(std::string_view key, std::string_view text, T defaultValue) {
    std::string error = SaveValueText::FromText(text, defaultValue);
    if (!error.empty()) engine::Log::Warning("[SaveData] Conversion failed for key '{}': {}", key, error);
    return defaultValue;
  }

  /// The file text: indented JSON.
  std::string ToJsonText();
  /// What reading a file's text came to.
  enum class ReadResult {
    Read,     ///< the text held data (or nothing at all)
    NoData,   ///< valid JSON without a "Data" member: reads as empty
    Damaged,  ///< not JSON, or of the wrong shape: `error` says how
  };
  /// Replaces this content with what `text` holds; on anything but `Read` the content is empty.
  ReadResult FromJsonText(std::string_view text, std::string& error);
};

}  // namespace game
