#pragma once

namespace engine {
class RectTransform;
}

namespace game {

/// Insets of an interface element from the edges of its anchors. The engine's offsets are kept
/// from the top-left corner downwards, so an inset from the top is a positive offset of the
/// top-left corner and an inset from the bottom a negative one of the bottom-right corner.
class RectTransformExtension {
 public:
  static void SetLeft(engine::RectTransform& rect, float left);
  static void SetRight(engine::RectTransform& rect, float right);
  static void SetTop(engine::RectTransform& rect, float top);
  static void SetBottom(engine::RectTransform& rect, float bottom);
};

}  // namespace game
