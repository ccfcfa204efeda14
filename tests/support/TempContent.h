#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace support {

/// A throw-away content folder: write a few JSON files, point `Assets` at it, and it is
/// removed again when the test ends.
class TempContent {
 public:
  TempContent();
  ~TempContent();
  TempContent(const TempContent&) = delete;
  TempContent& operator=(const TempContent&) = delete;

  /// Writes RESOURCE_PATH.json.
  void Write(const std::string& path, const nlohmann::json& json) const;
  void WriteText(const std::string& path, const std::string& text) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace support
