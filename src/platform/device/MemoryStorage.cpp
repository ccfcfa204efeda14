/*
 * Keeps a data folder as a map from file name to text, and checks the name against StorageName at
 * the start of each operation that takes one. Changes report failure as a result holding a
 * message, and an empty result on success. While the disk is set full, writes, appends and renames
 * stop before they touch the map or the change count; reads and removals still work.
 */
#include "platform/device/MemoryStorage.h"

#include <fmt/format.h>

#include "platform/device/StorageName.h"

namespace platform {
namespace {

engine::StorageResult Full(std::string_view name) {
  return {fmt::format("cannot write '{}': no space left on device", name)};
}

}  // namespace

std::optional<std::string> MemoryStorage::Read(std::string_view name, std::string* error) const {
  std::string refused = StorageName::Check(name);
  // Also clears the caller's error when the name is acceptable, so a missing file gives nullopt
  // with an empty error and a refused name gives nullopt with a reason.
  if (error) *error = refused;
  if (!refused.empty()) return std::nullopt;
  auto file = files_.find(name);
  if (file == files_.end()) return std::nullopt;
  return file->second;
}

engine::StorageResult MemoryStorage::Write(std::string_view name, std::string_view text) {
  if (auto refused = StorageName::Check(name); !refused.empty()) return {refused};
  if (full_) return Full(name);
  files_.insert_or_assign(std::string(name), std::string(text));
  ++changes_;
  return {};
}

engine::StorageResult MemoryStorage::AppendLine(std::string_view name, std::string_view line) {
  if (auto refused = StorageName::Check(name); !refused.empty()) return {refused};
  if (full_) return Full(name);
  // The first append to a new name creates the file.
  auto& text = files_[std::string(name)];
  text.append(line);
  text.push_back('\n');
  ++changes_;
  return {};
}

bool MemoryStorage::Exists(std::string_view name) const {
  return StorageName::Check(name).empty() && files_.contains(name);
}

std::optional<std::uint64_t> MemoryStorage::Size(std::string_view name) const {
  if (!StorageName::Check(name).empty()) return std::nullopt;
  auto file = files_.find(name);
  if (file == files_.end()) return std::nullopt;
  return file->second.size();
}

engine::StorageResult MemoryStorage::Remove(std::string_view name) {
  if (auto refused = StorageName::Check(name); !refused.empty()) return {refused};
  // Removing a file that does not exist succeeds, and no removal adds to the change count.
  if (auto file = files_.find(name); file != files_.end()) files_.erase(file);
  return {};
}

engine::StorageResult MemoryStorage::Rename(std::string_view from, std::string_view to) {
  if (auto refused = StorageName::Check(from); !refused.empty()) return {refused};
  if (auto refused = StorageName::Check(to); !refused.empty()) return {refused};
  auto file = files_.find(from);
  if (file == files_.end()) return {fmt::format("cannot rename '{}': no such file", from)};
  if (full_) return Full(to);
  // The text is moved out first because erasing the entry destroys it. Erasing before inserting
  // also keeps the file when both names are the same; a different file already called `to` is
  // replaced.
  std::string text = std::move(file->second);
  files_.erase(file);
  files_.insert_or_assign(std::string(to), std::move(text));
  ++changes_;
  return {};
}

std::vector<std::string> MemoryStorage::List() const {
  std::vector<std::string> names;
  for (const auto& [name, text] : files_) names.push_back(name);
  return names;
}

}  // namespace platform
