#include "autoplay/Hands.h"

#include "support/GameRun.h"

namespace autoplay {

void Hands::Stick(engine::Vec2 direction) { run_.Stick(direction); }
void Hands::Tap(engine::Vec2 pixel) { run_.Tap(pixel); }

}  // namespace autoplay
