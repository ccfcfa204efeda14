#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/IRenderer.h"
#include "platform/sdl/TtfFonts.h"

namespace platform {

/// The flat layer over the world: world labels, then the interface's rectangles, pictures and
/// text in order, all batched into as few draws as the textures and clip rectangles allow.
class GlesOverlay {
 public:
  struct TextureInfo {
    unsigned int id = 0;
    glm::ivec2 size{1};
  };
  using TextureLookup = std::function<TextureInfo(engine::TextureHandle)>;

  static std::unique_ptr<GlesOverlay> Create(const TtfFonts& fonts, std::string& error);
  ~GlesOverlay();

  /// Draws into the bound framebuffer of `outputSize` pixels; returns the draw calls made.
  unsigned int Draw(const engine::RenderFrame& frame, glm::ivec2 outputSize, const TextureLookup& textures,
                    unsigned int whiteTexture);

 private:
  struct Impl;
  explicit GlesOverlay(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
