#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/RenderHandles.h"
#include "engine/render/UiLayer.h"
#include "engine/render/WorldSprite.h"

namespace engine {

/// One mesh (or one of its submeshes) drawn once with a material at a place.
struct MeshDraw {
  MeshHandle mesh;
  Material material;
  glm::mat4 model{1.0f};
  /// Bits the camera's `layerMask` must share for the draw to show.
  std::uint32_t layers = 1;
  /// Index of the submesh to draw, or -1 for the whole mesh.
  int submesh = -1;
};

/// Everything one frame draws, filled afresh each frame by whoever owns the scene and handed to
/// IRenderer::Draw. Holds no GPU state, so it can be built and inspected in tests.
struct RenderFrame {
  Camera camera;
  std::uint32_t layerMask = 0xFFFFFFFFu;
  SunLight sun;
  Ambient ambient;
  Fog fog;
  glm::vec4 clearColour{0.55f, 0.75f, 0.9f, 1.0f};

  std::vector<MeshDraw> meshes;
  std::vector<WorldSprite> sprites;
  std::vector<WorldLabel> labels;
  std::vector<Particle> particles;
  UiLayer ui;

  void Clear();
};

}  // namespace engine
