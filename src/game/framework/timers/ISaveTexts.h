#pragma once

#include <optional>
#include <string>

namespace game {

/// What the timers and the ad service need of the save store: value texts by key in one of
/// the save files. The composition root binds an adapter over the save store here, so these
/// features depend on nothing but this narrow view of it.
class ISaveTexts {
 public:
  /// The save file a value lives in; numbered as the save store numbers its files.
  enum class File { General = 0, Player = 1, FlopHouseSpecific = 2 };

  virtual ~ISaveTexts() = default;
  /// The stored text, or none when the key is absent.
  virtual std::optional<std::string> LoadText(const std::string& key, File file) = 0;
  virtual void SaveText(const std::string& text, const std::string& key, File file) = 0;
};

}  // namespace game
