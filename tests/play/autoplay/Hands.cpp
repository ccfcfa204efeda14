#include "autoplay/Hands.h"

#include "engine/input/Input.h"
#include "support/GameRun.h"

namespace autoplay {

void Hands::Stick(engine::Vec2 direction) { run_.Stick(direction); }

void Hands::Tap(engine::Vec2 pixel) {
  if (pressed_) return;
  run_.world->GetSystem<engine::Input>().Press(pixel);
  pressed_ = pixel;
}

void Hands::NextFrame() {
  if (!pressed_) return;
  run_.world->GetSystem<engine::Input>().Release(*pressed_);
  pressed_.reset();
}

}  // namespace autoplay
