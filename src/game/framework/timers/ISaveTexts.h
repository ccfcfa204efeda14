#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What the timers and the ad service need of the save store: value texts by key in one of
/// the save files, in the same shape as the save store's own text operations, so that the
/// composition root binds a plain forwarder over the store here.
class ISaveTexts {
 public:
  /// The save file a value lives in; numbered as the save store numbers its files.
  enum class File { General = 0, Player = 1, FlopHouseSpecific = 2 };

  virtual ~ISaveTexts() = default;
  /// The stored text, or none when the key is absent.
  virtual std::optional<std::string> LoadText(std::string_view key, File file) = 0;
  virtual void SaveText(std::string text, std::string_view key, File file) = 0;
};

}  // namespace game
