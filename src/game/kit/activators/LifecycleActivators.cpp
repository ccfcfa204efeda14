#include "game/kit/activators/LifecycleActivators.h"

#include "engine/scene/World.h"
#include "game/kit/activators/KitLog.h"

namespace game {

void Fail::End(engine::World& world) {
  Fail& shared = world.Statics<Fail>();
  if (shared.failed) return;
  Print::Log("-=Vex Script=-:  Fail");
  shared.interact.Activate();
  shared.failed = true;
}

void FailControll::OnCreated() {
  Fail& shared = world().Statics<Fail>();
  // A copy of the authored calls: targets gone with an old scene are skipped when it runs.
  shared.interact = interact;
  shared.failed = false;
}

void FailControll::End() { Fail::End(world()); }

}  // namespace game
