/*
 * Sums the counters kept by the world, its systems and the allocator into one snapshot, and prints
 * it as a line.
 */
#include "support/Census.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/async/Tweens.h"
#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"

namespace support {

Census Census::Take(engine::World& world) {
  Census census;
  census.objects = world.ObjectCount();
  census.tweens = world.GetSystem<engine::Tweens>().ActiveCount();
  census.routines = world.scheduler.PendingCount();
  census.subscriptions = world.sceneLoaded.Count() + world.sceneUnloading.Count();
  // Without a hub only the two scene signals count, so compare censuses taken with the hub
  // present.
  if (auto* hub = world.services.Get<game::MonoFeature>()) {
    census.subscriptions += hub->OnUnscaledFixedUpdate.Count() + hub->OnUpdate.Count() +
                            hub->OnFixedUpdate.Count() + hub->OnSlowUpdate.Count() +
                            hub->OnLateUpdate.Count() + hub->OnPerSecondUpdate.Count() +
                            hub->OnApplicationFocusEvent.Count() + hub->OnApplicationPauseEvent.Count() +
                            hub->OnApplicationQuitEvent.Count();
  }
#if defined(__GLIBC__)
  // uordblks is what is in use inside the arenas; hblkhd adds large blocks mapped on their own,
  // which would otherwise be missed.
  census.heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
  return census;
}

std::string Census::ToString() const {
  // Whole KiB, rounded down: 2047 bytes show as 1.
  return fmt::format("{} objects, {} tweens, {} routines, {} subscriptions, {} KiB in use", objects, tweens,
                     routines, subscriptions, heapBytes / 1024);
}

}  // namespace support
