#pragma once

#include <string>

namespace engine {
class Object;
}

namespace game {

/// The screen layers of the run-wide interface, from the bottom up.
enum class UiPlacementLayer { VeryLow = 0, Low = 1, Middle = 2, High = 3, VeryHigh = 4, Overlay = 5 };

/// What the corner timers and the idle guard need of the run-wide interface: an element made
/// from a template and placed in one of its layers. The runtime interface serves it.
class IUiElementPlacer {
 public:
  virtual ~IUiElementPlacer() = default;
  /// The object made from the template at `path`, or nullptr when the path names none.
  virtual engine::Object* GenerateUIElement(const std::string& path, UiPlacementLayer layer) = 0;
};

}  // namespace game
