#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Which save file a kit value lives in: the general file, the player's, or the active shelter's.
enum class KitSaveFile { General = 0, Player = 1, FlopHouseSpecific = 2 };

/// What the boosts, stats and speed savers need of the save store: text values by key in one of
/// the save files. The save store serves it; floats are kept as invariant text.
class IKitSaveStore {
 public:
  virtual ~IKitSaveStore() = default;
  virtual bool IsKeyPresent(std::string_view key, KitSaveFile file) = 0;
  /// The stored text, or none when the key is absent.
  virtual std::optional<std::string> LoadText(std::string_view key, KitSaveFile file) = 0;
  virtual void SaveText(std::string text, std::string_view key, KitSaveFile file) = 0;

  /// The float under `key`: none when absent, `unreadable` when the text is not a number.
  std::optional<float> LoadFloat(std::string_view key, KitSaveFile file, float unreadable);
  void SaveFloat(float value, std::string_view key, KitSaveFile file);
};

}  // namespace game
