#pragma once

#include <cstdint>

namespace engine {

/// Names a mesh that a renderer holds on the GPU (or pretends to); zero is none.
struct MeshHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(MeshHandle, MeshHandle) = default;
  friend auto operator<=>(MeshHandle, MeshHandle) = default;
};

/// Names a texture that a renderer holds; zero is none, which draws as plain white.
struct TextureHandle {
  std::uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(TextureHandle, TextureHandle) = default;
  friend auto operator<=>(TextureHandle, TextureHandle) = default;
};

}  // namespace engine
