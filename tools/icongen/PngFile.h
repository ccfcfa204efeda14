#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace icongen {

/// Writes 8-bit RGBA pixels, row by row from the top, as a PNG file. The image data is stored
/// uncompressed inside the zlib stream, which every reader accepts; an icon is small enough.
class PngFile {
 public:
  static bool Write(const std::filesystem::path& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba);
};

}  // namespace icongen
