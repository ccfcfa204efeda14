#pragma once

#include <glm/vec4.hpp>

#include "engine/render/UiLayer.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRectangle.h"

namespace engine {

class UiSystem;

/// What an element draws with: the layer being built, the opacity handed down by canvas groups
/// and the system (for sprites and text measuring).
struct UiDrawContext {
  UiLayer& layer;
  UiSystem& ui;
  float alpha = 1;
  /// The element's scale on the screen, for sizes that are not rectangles (text).
  glm::vec2 scale{1.0f};
};

/// Base of everything that draws into the interface layer. With `raycastTarget` the element
/// catches the pointer inside its rectangle (and the nearest button or scroll view above it
/// gets the press).
class Graphic : public Component {
 public:
  glm::vec4 colour{1.0f};
  bool raycastTarget = true;

  static void Describe(Schema<Graphic>& graphic) {
    graphic.Base<Component>()
        .Field("colour", &Graphic::colour)
        .Field("raycastTarget", &Graphic::raycastTarget);
  }

  /// Adds this element's commands; `rect` is its rectangle on the screen in design pixels.
  virtual void Draw(UiDrawContext& /*context*/, const UiRectangle& /*rect*/) {}
  /// Whether a point on the screen counts as inside (the rectangle, by default).
  virtual bool Hits(const UiRectangle& rect, glm::vec2 point) const { return rect.Contains(point); }
};

}  // namespace engine
