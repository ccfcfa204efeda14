/*
 * Decides whether a press counts or is swallowed by the interface, from the pointer position and
 * the interface system's hit test. The press activators call PassesTapTest first and read their
 * key or touch only if it passes.
 */
#include "game/kit/activators/PressActivators.h"

#include "engine/camera/SceneCamera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace game {

std::optional<glm::vec2> PointerForTapTest(engine::World& world) {
  auto& input = world.GetSystem<engine::Input>();
  if (!input.handheld) return input.mousePosition();
  const engine::Touch* touch = input.GetTouch(0);
  if (touch == nullptr) return std::nullopt;
  return touch->position;
}

bool IsOverInterface(engine::World& world, glm::vec2 pointer) {
  auto* ui = world.FindSystem<engine::UiSystem>();
  return ui != nullptr && ui->HitTest(pointer) != nullptr;
}

namespace {

// Climbs from the hit element through its parents, so an element nested at any depth counts as
// part of the canvas.
bool LiesUnder(const engine::Object& hit, const engine::Canvas& canvas) {
  for (const engine::Transform* node = &hit.transform(); node != nullptr; node = node->parent()) {
    if (&node->object() == &canvas.object()) return true;
  }
  return false;
}

}  // namespace

bool PassesTapTest(engine::World& world, ICheckUITap& tap) {
  std::optional<glm::vec2> pointer = PointerForTapTest(world);
  if (!pointer) return false;
  tap.screanPos = engine::Vec3(*pointer, 0);
  tap.PointerEventData = TapPointerEvent{*pointer};
  engine::UiSystem* ui = tap.EventSystem != nullptr ? tap.EventSystem : world.FindSystem<engine::UiSystem>();
  // Without an interface system nothing can cover the pointer, so the press passes.
  if (ui == nullptr) return true;
  engine::Object* hit = ui->HitTest(*pointer);
  if (hit == nullptr) return true;
  const engine::Canvas* canvas = tap.UICanvas.Get();
  // With no canvas to narrow the test, or one that is gone, any hit blocks the press.
  if (canvas == nullptr) return false;
  // Only the element on top is known, so one of another canvas above hides this canvas's.
  return !(LiesUnder(*hit, *canvas) && world.LayerName(hit->layer) == "UI");
}

void ScreenTouchActivator::Tested(glm::vec2 pointer) {
  engine::SceneCamera* camera = engine::SceneCamera::Main(world());
  // Without a main camera the last stored position stays.
  if (camera == nullptr) return;
  auto& input = world().GetSystem<engine::Input>();
  WorldTouchPosition = camera->ScreenPointToRay(pointer, input.screenSize()).first;
}

}  // namespace game
