#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

/// The camera the scene is seen through. The main one (the first enabled with `isMain`) is
/// what the renderer draws; screen and world points convert through it.
class SceneCamera : public Component {
 public:
  float fieldOfView = 40;
  float nearPlane = 0.3f;
  float farPlane = 200;
  bool orthographic = false;
  float orthographicSize = 10;
  bool isMain = true;
  /// Layers it draws (culling mask).
  uint32_t cullingMask = 0xFFFFFFFFu;

  /// The main camera of the world, or nullptr.
  static SceneCamera* Main(World& world);

  Camera View() const;
  /// A pixel position on the screen of the given size (origin top left), or none behind the camera.
  std::optional<Vec3> WorldToScreen(Vec3 world, Vec2 screen) const;
  /// The ray through a pixel: origin and unit direction.
  std::pair<Vec3, Vec3> ScreenPointToRay(Vec2 pixel, Vec2 screen) const;
  /// Where the ray through a pixel meets the ground plane y = height.
  std::optional<Vec3> ScreenToGround(Vec2 pixel, Vec2 screen, float height = 0) const;

  static void Describe(Schema<SceneCamera>& camera);
};

}  // namespace engine
