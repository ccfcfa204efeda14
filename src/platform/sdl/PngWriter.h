#pragma once

#include <string>

#include "engine/render/Image.h"

namespace platform {

/// Writes pictures to PNG files (screen captures, test failures to look at).
class PngWriter {
 public:
  /// Logs an error naming the file and returns false when it cannot be written.
  static bool Save(const engine::Image& image, const std::string& path);
};

}  // namespace platform
