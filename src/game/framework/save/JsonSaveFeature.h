#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/core/BaseFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/framework/save/SaveData.h"

namespace engine {
class IStorage;
class World;
}  // namespace engine

namespace game {

class MonoFeature;

/// The save store over JSON files in the data folder: "GeneralData.json", "PlayerData.json" and
/// one file per shelter, named after the active scene. Every change is written at once, through
/// a temporary file renamed over the old one, so a failed write leaves the old file whole.
///
/// The parsed content of each file is kept in memory, but every call first reads the file and
/// parses it again when its text is not the one last seen, so a change on disk is seen by the
/// next call. A change that could not be written stays in memory and is written again with the
/// next change or at the next pause, quit or shelter change.
///
/// A file that cannot be read or parsed reads as empty; before the first save into it, it is
/// renamed aside (name + ".damaged", then ".damaged-2", ...) and, when that fails, nothing is
/// written over it.
class JsonSaveFeature : public BaseFeature<>, public ISaveFeature {
 public:
  JsonSaveFeature();
  ~JsonSaveFeature() override;

  /// The name of the variant's file in the data folder; std::nullopt for an unknown variant.
  std::optional<std::string> GetSavePath(SaveFileVariant variant) const;
  /// The same for a given active scene; a scene name can never lead out of the data folder.
  static std::optional<std::string> GetSavePathStatic(SaveFileVariant variant, std::string_view sceneName);
  /// The file name for a shelter's scene: the name followed by "Data.json", with every
  /// character that a plain file name cannot hold written as "-" and two hex digits.
  static std::string ShelterFileName(std::string_view sceneName);

  /// The file's content; empty when it is missing, blank, unreadable or damaged.
  game::SaveData LoadData(SaveFileVariant variant);
  /// Replaces the file's content with `data`.
  void SaveData(SaveFileVariant variant, const game::SaveData& data);

  void Clear(SaveFileVariant variant) override;
  /// Deletes the variant's file for a given active scene, without an instance; nothing is
  /// cached here, so an instance that already read the file keeps what it read.
  static void ClearStatic(SaveFileVariant variant, std::string_view sceneName, engine::IStorage& storage);
  bool IsKeyPresent(std::string_view key, SaveFileVariant variant) override;
  void DeleteKey(std::string_view key, SaveFileVariant variant) override;
  std::optional<std::string> LoadText(std::string_view key, SaveFileVariant variant) override;
  void SaveText(std::string text, std::string_view key, SaveFileVariant variant) override;

  /// Writes again every change that has not reached the disk. Runs by itself at pause, quit
  /// and before a scene is unloaded.
  void Sync();
  /// Whether some change is held in memory only, because writing it failed.
  bool HasUnwrittenChanges() const;

  void Dispose() override;

  static void Describe(engine::Schema<JsonSaveFeature>& feature);

 private:
  struct CachedFile {
    std::optional<std::string> diskText;
    std::string readError;
    game::SaveData data;
    bool damaged = false;
    bool unwritten = false;
  };

  CachedFile* Current(SaveFileVariant variant, std::string* fileName);
  CachedFile& Refresh(const std::string& fileName);
  void Write(const std::string& fileName, CachedFile& file);
  bool KeepAside(const std::string& fileName, CachedFile& file);
  void Hook();

  engine::World* world_ = nullptr;
  engine::IStorage* storage_ = nullptr;
  MonoFeature* mono_ = nullptr;
  std::map<std::string, CachedFile, std::less<>> files_;
  std::shared_ptr<bool> alive_;
  bool hooked_ = false;
};

}  // namespace game
