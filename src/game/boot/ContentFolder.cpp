/*
 * Lists the folders that may hold the content for a program path and takes the first with a
 * BuildList.json. Nothing is cached, so each Find looks at the disk again.
 */
#include "game/boot/ContentFolder.h"

#include <algorithm>
#include <system_error>

// The build says where it installs the content: SHELTER_INSTALLED_CONTENT relative to the
// program's folder, SHELTER_INSTALLED_CONTENT_FULL in full.

namespace game {

std::vector<std::filesystem::path> ContentFolder::Candidates(const std::filesystem::path& program) {
  std::filesystem::path folder = program.parent_path();
  std::vector<std::filesystem::path> candidates;
  for (const auto& candidate : {folder / "content", folder / SHELTER_INSTALLED_CONTENT,
                                std::filesystem::path(SHELTER_INSTALLED_CONTENT_FULL)}) {
    std::filesystem::path normal = candidate.lexically_normal();
    // Normalised paths are compared, so /opt/g/bin/../share/g and /opt/g/share/g are tried once.
    if (std::find(candidates.begin(), candidates.end(), normal) == candidates.end())
      candidates.push_back(normal);
  }
  return candidates;
}

std::optional<std::filesystem::path> ContentFolder::Find(const std::filesystem::path& program) {
  for (const auto& candidate : Candidates(program)) {
    std::error_code error;
    // With an error_code the check does not throw; a folder that cannot be read is passed over.
    if (std::filesystem::is_regular_file(candidate / "BuildList.json", error)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path ContentFolder::Program(const char* argv0) {
  std::error_code error;
  // Where /proc/self/exe is absent, argv0 is resolved against the current directory.
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  if (!error) return self;
  return std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error).lexically_normal();
}

}  // namespace game
