#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderHandles.h"
#include "engine/render/TextRun.h"

namespace engine {

/// A textured quad in the world, sized in world units: either turned to face the camera or lying
/// flat on the ground (a ring under a pad, an arrow on the floor). It is depth tested, drawn
/// blended after the solid world.
struct WorldSprite {
  enum class Facing { Camera, Ground };

  glm::vec3 position{0.0f};
  glm::vec2 size{1.0f};
  Facing facing = Facing::Camera;
  TextureHandle texture;
  glm::vec4 tint{1.0f};
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  /// Radians about the view axis (camera facing) or about Y (on the ground).
  float rotation = 0.0f;
};

/// Text anchored at a world point and drawn over the world at a steady pixel size (a pad's
/// price, an icon above a head). The run's box is centred on the point, moved by
/// `designOffset` (design pixels, +Y down).
struct WorldLabel {
  glm::vec3 position{0.0f};
  TextRun run;
  glm::vec2 designOffset{0.0f};
  /// Drawn on a rounded plate behind the text when its alpha is above zero.
  glm::vec4 plateColour{0.0f};
};

/// One soft round particle facing the camera. The engine moves them; the renderer fades each
/// out over its last quarter of life.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
  float size = 0.2f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

}  // namespace engine
