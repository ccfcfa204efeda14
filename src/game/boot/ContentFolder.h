#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace game {

/// Where the game's compiled content lies: beside the program when it runs from its build
/// folder, or in the share folder of the prefix it was installed under. The installed folder is
/// found relative to the program, so an installed tree still works once moved whole, and then at
/// the place it was installed to. A folder counts only when it holds the build list.
class ContentFolder {
 public:
  /// The folders tried for the program at `program`, best first.
  static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& program);
  /// The first of the candidates that holds content.
  static std::optional<std::filesystem::path> Find(const std::filesystem::path& program);
  /// The running program's own file, links resolved; `argv0` made absolute where the system
  /// cannot say.
  static std::filesystem::path Program(const char* argv0);
};

}  // namespace game
