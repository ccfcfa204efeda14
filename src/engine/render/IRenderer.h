#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/ITextMeasure.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderHandles.h"

namespace engine {

/// What the last Draw cost.
struct RenderStats {
  std::uint32_t drawCalls = 0;
  std::uint64_t triangles = 0;
  std::uint32_t meshDraws = 0;  // mesh draws asked for
  std::uint32_t culled = 0;     // of those, left out as off screen
  std::uint32_t shadowDrawCalls = 0;
  std::uint32_t uiDrawCalls = 0;
};

/// Draws frames. Meshes and textures are handed over once and named by handle afterwards; a
/// handle that was released, or never made, is an error that names it and skips that draw.
class IRenderer {
 public:
  virtual ~IRenderer() = default;

  virtual MeshHandle CreateMesh(const Mesh& mesh) = 0;
  virtual bool UpdateMesh(MeshHandle handle, const Mesh& mesh) = 0;
  virtual void ReleaseMesh(MeshHandle handle) = 0;
  virtual TextureHandle CreateTexture(const Image& image) = 0;
  virtual bool UpdateTexture(TextureHandle handle, const Image& image) = 0;
  virtual void ReleaseTexture(TextureHandle handle) = 0;

  virtual void Draw(const RenderFrame& frame) = 0;
  virtual RenderStats Stats() const = 0;
  /// Size in pixels of what Draw draws into.
  virtual glm::ivec2 OutputSize() const = 0;
  /// The last frame drawn, top row first.
  virtual Image ReadPixels() = 0;
  virtual bool SavePng(const std::string& path) = 0;
  virtual const ITextMeasure& TextMeasure() const = 0;
};

}  // namespace engine
