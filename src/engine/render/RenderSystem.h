#pragma once

#include <functional>
#include <map>

#include "engine/render/IRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {

class MeshRenderer;
class Model;
class StripedTexture;
class SubmeshRenderer;
class World;
class WorldText;

/// Turns the scene into what one frame draws: the camera, the sun, every visible model and
/// label, and the interface; then hands it to the renderer. Without a renderer (headless)
/// it still builds the frame, so drawing costs can be measured.
class RenderSystem final : public System {
 public:
  explicit RenderSystem(World& world) : world_(world) {}
  ~RenderSystem() override;

  void SetRenderer(IRenderer* renderer);
  IRenderer* renderer() const { return renderer_; }

  /// Fills the interface part of the frame; set by whoever owns the interface.
  std::function<void(UiLayer&)> buildInterface;
  /// Adds to the frame after the scene (particles, debug drawing).
  std::function<void(RenderFrame&)> decorate;

  /// Builds the frame from the scene as it is now.
  const RenderFrame& Build();
  /// Builds and draws.
  void Draw();
  const RenderFrame& frame() const { return frame_; }
  /// The mesh of a model, made on first use.
  MeshHandle MeshOf(const Model& model);
  /// The texture of a pattern, made on first use.
  TextureHandle TextureOf(const StripedTexture& pattern);

 private:
  World& world_;
  IRenderer* renderer_ = nullptr;
  RenderFrame frame_;
  std::map<const Model*, MeshHandle> meshes_;
  std::map<const StripedTexture*, TextureHandle> textures_;
  struct RuntimeMesh {
    MeshHandle handle;
    uint64_t revision = 0;
  };
  std::map<Handle<Component>, RuntimeMesh> runtimeMeshes_;
  std::vector<MeshRenderer*> meshRenderers_;
  std::vector<SubmeshRenderer*> submeshRenderers_;
  std::vector<WorldText*> texts_;
};

}  // namespace engine
