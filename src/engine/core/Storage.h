#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a storage operation came to: empty `error` when it worked, else a reason that names the file.
struct StorageResult {
  std::string error;

  bool Ok() const { return error.empty(); }
  explicit operator bool() const { return Ok(); }
};

/// The game's writable data folder: saves, preferences and logs live here and nowhere else.
/// Every name is a plain file name inside the folder (letters, digits, '.', '_' and '-', not starting
/// with a dot); absolute paths, "..", separators and anything else are refused with an error, so
/// no call can reach outside. Writes replace a file whole or not at all.
class IStorage {
 public:
  virtual ~IStorage() = default;

  /// The whole file as text; std::nullopt when it is absent or the name is refused (then `error`,
  /// if given, says why; it stays empty for a file that simply does not exist).
  virtual std::optional<std::string> Read(std::string_view name, std::string* error = nullptr) const = 0;
  /// Replaces the file with `text` atomically: on failure the previous content is left as it was.
  virtual StorageResult Write(std::string_view name, std::string_view text) = 0;
  /// Adds `line` and a newline at the end of the file, creating it when absent.
  virtual StorageResult AppendLine(std::string_view name, std::string_view line) = 0;
  virtual bool Exists(std::string_view name) const = 0;
  /// Size in bytes, or std::nullopt when the file is absent or the name is refused.
  virtual std::optional<std::uint64_t> Size(std::string_view name) const = 0;
  /// Succeeds when the file is gone afterwards, including when it was never there.
  virtual StorageResult Remove(std::string_view name) = 0;
  /// Moves `from` to `to`, replacing `to` when it exists.
  virtual StorageResult Rename(std::string_view from, std::string_view to) = 0;
  /// The names of the files in the folder, sorted.
  virtual std::vector<std::string> List() const = 0;
};

}  // namespace engine
