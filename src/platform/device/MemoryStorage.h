#pragma once

#include <map>
#include <string>

#include "engine/core/Storage.h"

namespace platform {

/// A data folder held in memory, for tests and throw-away runs. It follows the same name rules as
/// the folder on disk and can be made to behave like a full disk: then writes, appends and renames
/// fail and leave every file as it was.
class MemoryStorage : public engine::IStorage {
 public:
  std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const override;
  engine::StorageResult Write(std::string_view name, std::string_view text) override;
  engine::StorageResult AppendLine(std::string_view name, std::string_view line) override;
  bool Exists(std::string_view name) const override;
  std::optional<std::uint64_t> Size(std::string_view name) const override;
  engine::StorageResult Remove(std::string_view name) override;
  engine::StorageResult Rename(std::string_view from, std::string_view to) override;
  std::vector<std::string> List() const override;

  void SetFull(bool full) { full_ = full; }
  /// Number of writes, appends and renames that succeeded.
  int Changes() const { return changes_; }

 private:
  std::map<std::string, std::string, std::less<>> files_;
  bool full_ = false;
  int changes_ = 0;
};

}  // namespace platform
