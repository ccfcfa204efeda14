#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace game {

/// What an exit needs of the run-wide interface root: a template placed on its topmost layer.
/// The runtime interface serves it; without one the exit places its overlay in the scene.
class IOverlayUi {
 public:
  virtual ~IOverlayUi() = default;
  /// The placed copy, or nullptr when the path names no template.
  virtual engine::Object* PlaceOverlay(std::string_view path) = 0;
};

}  // namespace game
