#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// How a canvas fits its design size to the window: keep the design width (the height follows
/// the window's shape), keep the height, or keep all of the design visible and extend the
/// other side.
enum class CanvasMatch { Width, Height, Expand };
constexpr auto EnumNames(CanvasMatch) { return std::array<std::string_view, 3>{"width", "height", "expand"}; }

/// The root of a screen of interface. Its rectangle is the design size (portrait 1080 by 1920)
/// adjusted to the window's shape; canvases draw in rising sort order, later ones on top. The
/// canvas with the lowest sort order decides the design size of the whole interface layer.
/// A button under it that a tap clicks plays the canvas's `clickSound` (a sound of the content,
/// on the effects channel, so the sound switch silences it).
class Canvas : public Component {
 public:
  int sortOrder = 0;
  glm::vec2 referenceSize{1080.0f, 1920.0f};
  CanvasMatch match = CanvasMatch::Expand;
  /// None when empty.
  std::string clickSound;

  static void Describe(Schema<Canvas>& canvas) {
    canvas.Base<Component>()
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("clickSound", &Canvas::clickSound);
  }

  /// A canvas is an element too: its rectangle is added when it has none.
  void OnCreated() override;

  /// The canvas's size in design pixels for a window of `screen` pixels.
  glm::vec2 DesignSizeFor(glm::vec2 screen) const;
};

}  // namespace engine
