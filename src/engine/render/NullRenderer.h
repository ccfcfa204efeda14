#pragma once

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/HandleTable.h"
#include "engine/render/IRenderer.h"

namespace engine {

/// A renderer that draws nothing, for tests and headless runs. It keeps the handle rules of a
/// real one (so misuse shows up in tests), counts what a frame asked for, measures text with a
/// fixed-advance stand-in font and reads back a picture filled with the clear colour.
class NullRenderer : public IRenderer {
 public:
  explicit NullRenderer(glm::ivec2 outputSize = {1080, 1920});

  MeshHandle CreateMesh(const Mesh& mesh) override;
  bool UpdateMesh(MeshHandle handle, const Mesh& mesh) override;
  void ReleaseMesh(MeshHandle handle) override;
  TextureHandle CreateTexture(const Image& image) override;
  bool UpdateTexture(TextureHandle handle, const Image& image) override;
  void ReleaseTexture(TextureHandle handle) override;

  void Draw(const RenderFrame& frame) override;
  RenderStats Stats() const override { return stats_; }
  glm::ivec2 OutputSize() const override { return outputSize_; }
  void SetOutputSize(glm::ivec2 size) { outputSize_ = size; }
  Image ReadPixels() override;
  /// There is no image encoder in the engine; the headless platform's renderer adds one.
  bool SavePng(const std::string& path) override;
  const ITextMeasure& TextMeasure() const override { return measure_; }

  std::size_t MeshCount() const { return meshes_.Size(); }
  std::size_t TextureCount() const { return textures_.Size(); }

 private:
  struct MeshInfo {
    Bounds bounds;
    std::size_t triangles = 0;
    std::size_t submeshes = 0;
  };

  glm::ivec2 outputSize_;
  HandleTable<MeshInfo> meshes_;
  HandleTable<glm::ivec2> textures_;
  FixedAdvanceMetrics metrics_;
  LayoutTextMeasure measure_{metrics_};
  RenderStats stats_;
  glm::vec4 lastClear_{0.0f};
};

}  // namespace engine
