#pragma once

#include <optional>

#include "engine/scene/EventList.h"
#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A vertical list seen through this element's rectangle, which clips it. The player drags the
/// `content` up and down, also when the drag begins on a button inside; let go, it glides on
/// and slows down (with `inertia`). The normalised position is 1 at the top and 0 at the
/// bottom; it may be set before the first layout and is applied once the sizes are known.
/// The content is kept anchored to the top edge, its height is its own.
class ScrollView : public Component {
 public:
  Handle<RectTransform> content;
  bool inertia = true;
  /// The share of speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  EventList<float> onValueChanged;

  static void Describe(Schema<ScrollView>& scroll);

  float normalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Design pixels per second; positive moves the content up (towards the end of the list).
  float velocity() const { return velocity_; }
  void SetVelocity(float velocity) { velocity_ = velocity; }
  bool dragging() const { return dragging_; }
  /// How far the content can move: its height beyond the viewport's.
  float range() const;

  /// Driven by the interface system.
  void BeginDrag(glm::vec2 point);
  void Drag(glm::vec2 point, float dt);
  void EndDrag();
  void Glide(float dt);
  /// Keeps the content at the scroll offset; called by layout before the content is placed.
  void PlaceContent();

 private:
  void SetOffset(float offset);
  float offset_ = 0;
  float velocity_ = 0;
  float dragStartOffset_ = 0;
  float dragStartY_ = 0;
  float lastY_ = 0;
  bool dragging_ = false;
  std::optional<float> pendingPosition_;
};

}  // namespace engine
