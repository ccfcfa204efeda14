/*
 * Gives each instance a folder of its own, writes files below it and deletes it on destruction.
 */
#include "support/TempContent.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace support {

TempContent::TempContent() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, the counter the instances
  // within one.
  root_ = std::filesystem::temp_directory_path() /
          ("shelter-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(root_);
}

TempContent::~TempContent() {
  // With an error code `remove_all` reports a failed removal without throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TempContent::Write(const std::string& path, const nlohmann::json& json) const {
  WriteText(path + ".json", json.dump(2));
}

void TempContent::WriteText(const std::string& path, const std::string& text) const {
  std::filesystem::path file = root_ / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace support
