#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

/// What the movement needs of the run-wide interface: an element made from a template and
/// placed on its lowest layer, under everything else. The runtime interface serves it.
class IBottomUiLayer {
 public:
  virtual ~IBottomUiLayer() = default;
  /// The object made from the template at `path`, or nullptr when the path names none.
  virtual engine::Object* GenerateUIElement(const std::string& path) = 0;
};

}  // namespace game
