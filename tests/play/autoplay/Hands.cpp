/*
 * Passes the stick on directly and stretches a tap over two frames, with Tap pressing and the
 * following NextFrame releasing.
 */
#include "autoplay/Hands.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/GameRun.h"

namespace autoplay {

void Hands::Stick(engine::Vec2 direction) { run_.Stick(direction); }

void Hands::Tap(engine::Vec2 pixel) {
  // A tap during a press is dropped, so the stored pixel stays the one that NextFrame must
  // release.
  if (pressed_) return;
  run_.world->GetSystem<engine::Input>().Press(pixel);
  pressed_ = pixel;
}

void Hands::NextFrame() {
  if (!pressed_) return;
  run_.world->GetSystem<engine::Input>().Release(*pressed_);
  pressed_.reset();
}

std::optional<engine::Vec2> TapPoint(engine::World& world, const engine::Object& piece) {
  if (!piece.activeInHierarchy()) return std::nullopt;
  auto* rect = piece.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  engine::UiRectangle area = rect->screenRect();
  return world.GetSystem<engine::UiSystem>().DesignToScreen(area.position + area.size * 0.5f);
}

}  // namespace autoplay
