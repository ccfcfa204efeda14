#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Storage.h"

namespace platform {

/// The data folder on disk. Whole-file writes go to a temporary file beside the target, are
/// flushed to the disk and then renamed over it, so a crash or a full disk leaves either the old
/// file or the new one, never a mix.
class FileStorage : public engine::IStorage {
 public:
  /// Creates `folder` when needed and checks that files can be written there. On failure returns
  /// nullptr and sets `error` to one line that names the folder and the reason.
  static std::unique_ptr<FileStorage> Open(const std::filesystem::path& folder, std::string* error);

  /// `$XDG_DATA_HOME/shelter` when that variable holds an absolute path, else
  /// `$HOME/.local/share/shelter`; empty when neither can be found.
  static std::filesystem::path DefaultFolder();
  /// The same rule from given values (null for an unset variable).
  static std::filesystem::path DefaultFolder(const char* xdgDataHome, const char* home);

  const std::filesystem::path& Folder() const { return folder_; }

  std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const override;
  engine::StorageResult Write(std::string_view name, std::string_view text) override;
  engine::StorageResult AppendLine(std::string_view name, std::string_view line) override;
  bool Exists(std::string_view name) const override;
  std::optional<std::uint64_t> Size(std::string_view name) const override;
  engine::StorageResult Remove(std::string_view name) override;
  engine::StorageResult Rename(std::string_view from, std::string_view to) override;
  std::vector<std::string> List() const override;

  /// The temporary name a write of `name` goes through; tests use it to put obstacles there.
  static std::string TemporaryName(std::string_view name);

 private:
  explicit FileStorage(std::filesystem::path folder);

  std::filesystem::path folder_;
};

}  // namespace platform
