#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRectangle.h"

namespace engine {

/// Places an interface element inside its parent's rectangle. Design space has its origin at
/// the top-left with y growing downwards: an anchor of (0, 0) is the parent's top-left corner,
/// (1, 1) its bottom-right. With both anchors at one point the element keeps the size
/// `sizeDelta`; with anchors apart it stretches with its parent and `sizeDelta` is what it adds
/// to the span between them. `anchoredPosition` moves the pivot from its anchored place. The
/// transform's local x and y scale grow or shrink the element and its children around the pivot
/// (z scale plays no part). The rectangles are worked out by the interface system's layout pass.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  static void Describe(Schema<RectTransform>& rect);

  /// How far the top-left corner lies from the top-left anchor, and the bottom-right corner
  /// from the bottom-right anchor.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsets(glm::vec2 offsetMinimum, glm::vec2 offsetMaximum);
  /// Stretches over the whole parent, inset by the offsets.
  void Stretch(glm::vec2 insetTopLeft = glm::vec2(0.0f), glm::vec2 insetBottomRight = glm::vec2(0.0f));
  /// Anchors at one point of the parent with a fixed size.
  void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));

  /// The nearest ancestor element, or nullptr at a canvas.
  RectTransform* parentRect() const;

  /// On the screen (canvas design pixels), after scaling; valid after a layout pass.
  UiRectangle screenRect() const;
  /// The rectangle before this element's and its parents' scale, in the parent's frame.
  const UiRectangle& layoutRect() const { return layoutRect_; }
  glm::vec2 worldScale() const { return scale_; }
  /// Turns a point in canvas design pixels into this element's layout frame and back.
  glm::vec2 ScreenToLayout(glm::vec2 point) const;
  glm::vec2 LayoutToScreen(glm::vec2 point) const;

  /// Moves under another element (nullptr: under none) and keeps the place and size it has on
  /// the screen by rewriting its anchored position and size.
  void SetParentKeepingPlace(RectTransform* parent);

  /// Works out this element's rectangle from its parent's frame (`parentRect`, `origin`, `scale`
  /// map the parent's layout frame to the screen). Called by the layout pass.
  void Resolve(const UiRectangle& parentRect, glm::vec2 parentOrigin, glm::vec2 parentScale);
  void ResolveUnder(const RectTransform& parent) {
    Resolve(parent.layoutRect_, parent.origin_, parent.scale_);
  }

 private:
  UiRectangle layoutRect_;
  glm::vec2 origin_{0.0f};
  glm::vec2 scale_{1.0f};
};

}  // namespace engine
