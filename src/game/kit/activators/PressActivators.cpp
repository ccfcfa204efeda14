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

bool PassesTapTest(engine::World& world, engine::Vec3& screanPos) {
  std::optional<glm::vec2> pointer = PointerForTapTest(world);
  if (!pointer) return false;
  screanPos = engine::Vec3(*pointer, 0);
  return !IsOverInterface(world, *pointer);
}

void ScreenTouchActivator::Tested(glm::vec2 pointer) {
  engine::SceneCamera* camera = engine::SceneCamera::Main(world());
  if (camera == nullptr) return;
  auto& input = world().GetSystem<engine::Input>();
  WorldTouchPosition = camera->ScreenPointToRay(pointer, input.screenSize()).first;
}

}  // namespace game
