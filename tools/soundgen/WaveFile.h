#pragma once

#include <filesystem>
#include <vector>

namespace soundgen {

/// Writes mono 16-bit PCM WAV files.
class WaveFile {
 public:
  /// Samples are in [-1, 1]; anything beyond is clamped. False when the file cannot be written.
  static bool Write(const std::filesystem::path& path, const std::vector<double>& samples, int rate);
};

}  // namespace soundgen
