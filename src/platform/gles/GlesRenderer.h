#pragma once

#include <memory>
#include <string>

#include "engine/render/IRenderer.h"

namespace platform {

class SdlWindow;

/// Draws frames with OpenGL ES 3.0 into the window's context: a soft sun shadow, a warm
/// half-Lambert look with sky and ground ambient, 4x multisampling where the driver offers it,
/// like draws instanced together, frustum culling, sprites and particles, then labels and the
/// interface with distance-field rounded rectangles and text at its real pixel size. A driver
/// that draws on the processor gets a cheaper picture of the same scene: one sample per pixel,
/// a 1024-texel shadow map and one filtered shadow tap instead of sixteen.
///
/// Limits: one 2048-texel shadow map over the sun's shadow square; one 2048-texel glyph atlas,
/// wiped and refilled when a frame needs more; at most 4 samples per pixel; 32-bit indices.
/// Colours leave the shaders gamma encoded, so textures are taken to hold sRGB pictures.
class GlesRenderer final : public engine::IRenderer {
 public:
  /// Nothing, with `error` set to one line, when the context lacks what is needed.
  static std::unique_ptr<GlesRenderer> Create(SdlWindow& window, std::string& error);
  ~GlesRenderer() override;

  engine::MeshHandle CreateMesh(const engine::Mesh& mesh) override;
  bool UpdateMesh(engine::MeshHandle handle, const engine::Mesh& mesh) override;
  void ReleaseMesh(engine::MeshHandle handle) override;
  engine::TextureHandle CreateTexture(const engine::Image& image) override;
  bool UpdateTexture(engine::TextureHandle handle, const engine::Image& image) override;
  void ReleaseTexture(engine::TextureHandle handle) override;

  void Draw(const engine::RenderFrame& frame) override;
  engine::RenderStats Stats() const override;
  glm::ivec2 OutputSize() const override;
  engine::Image ReadPixels() override;
  bool SavePng(const std::string& path) override;
  const engine::ITextMeasure& TextMeasure() const override;

  /// Samples per pixel actually used (1 when multisampling is unavailable).
  int Samples() const;

 private:
  struct Impl;
  explicit GlesRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
