#pragma once

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Maths.h"

namespace engine {
class Canvas;
class UiSystem;
class World;
}  // namespace engine

namespace game {

/// The pointer event built for one tap test: where the pointer was, in window pixels.
struct TapPointerEvent {
  glm::vec2 position{0.0f};
};

/// What a press activator that can ignore presses over the interface keeps for that test.
/// `UICanvas` narrows the test to the elements of one canvas that lie on the layer named "UI";
/// without it every element of the interface counts. `EventSystem` is the interface system to
/// ask; without it the world's own is asked.
class ICheckUITap {
 public:
  virtual ~ICheckUITap() = default;

  /// The pointer of the last test, at depth 0; kept for the scene, the test does not read it.
  engine::Vec3 screanPos{0};
  engine::Handle<engine::Canvas> UICanvas;
  /// The pointer event of the last test; none before the first.
  std::optional<TapPointerEvent> PointerEventData;
  engine::UiSystem* EventSystem = nullptr;
};

/// The tap test of the press activators: false when there is no pointer to test (a handheld
/// device without a touch) or an element of the interface lies under it. Stores the pointer in
/// `screanPos` and `PointerEventData`.
bool PassesTapTest(engine::World& world, ICheckUITap& tap);

}  // namespace game
