#pragma once

#include <cstdint>
#include <vector>

namespace icongen {

/// The game's icon: a little shelter with a coral roof and a gold coin beside its door, on a
/// rounded teal tile. Drawn from shapes at any size, smoothed by sampling each pixel 4 × 4 times.
class IconPainter {
 public:
  /// `size` × `size` RGBA pixels, row by row from the top.
  static std::vector<std::uint8_t> Paint(int size);
};

}  // namespace icongen
