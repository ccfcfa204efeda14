#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace engine {

/// A picture in memory: 8-bit RGBA, rows from the top, no padding. Textures are made from it
/// and screen captures come back as it.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});

  bool Empty() const { return width <= 0 || height <= 0; }
  glm::u8vec4 At(int x, int y) const;
  void Set(int x, int y, glm::u8vec4 colour);
};

}  // namespace engine
