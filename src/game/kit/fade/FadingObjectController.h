#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Maths.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Marks an object that fades out while it stands between the camera and the player. Sits on
/// the object of the collider the camera's ray meets. It remembers where it was made, which
/// renderers are its surfaces and their opacity at the start. Two markers made at the same
/// place count as one.
class FadingObjectController : public BaseController<BaseControllerConfig> {
 public:
  /// The renderers to fade; when left empty, every renderer of the object and its children.
  std::vector<engine::Handle<engine::MeshRenderer>> Renderers;
  /// The world position at creation.
  engine::Vec3 Position{0, 0, 0};
  /// The surfaces whose tint is faded, in renderer order. Each renderer's tint is its own, so
  /// fading one object leaves others alone.
  std::vector<engine::Handle<engine::MeshRenderer>> Materials;
  /// The alpha of the first surface at creation.
  float InitialAlpha = 1;

  void OnCreated() override;

  friend bool operator==(const FadingObjectController& a, const FadingObjectController& b) {
    return a.Position == b.Position;
  }
  std::size_t Hash() const;

  static void Describe(engine::Schema<FadingObjectController>& controller);
};

}  // namespace game
