/*
 * Keeps the reported pad names without duplicates and passes each report on to the listeners.
 */
#include "game/shelter/rooms/RoomProgressFeature.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

void RoomProgressFeature::NotifyBuyControllerLoaded(const std::string& controllerObjectName) {
  // Stored before the signal is raised, so a listener that calls IsLoaded for this name already
  // gets true.
  if (!IsLoaded(controllerObjectName)) loadedObjects.push_back(controllerObjectName);
  onBuyControllerLoaded.Raise(controllerObjectName);
  engine::Log::Info("[RoomProgressFeature] {}", controllerObjectName);
}

bool RoomProgressFeature::IsLoaded(const std::string& controllerObjectName) const {
  return std::find(loadedObjects.begin(), loadedObjects.end(), controllerObjectName) != loadedObjects.end();
}

}  // namespace game
