/*
 * Unlocks the mover on the same object once the configured room is loaded, whether that was so at
 * the start or is signalled later. Both routes end in Unlock, which also drops the subscription.
 * The code only ever clears `isLocked`; the lock has to be set elsewhere.
 */
#include "game/economy/video_placements/UnlockShowBehindFromConfigController.h"

#include "game/economy/buy_pads/IRoomProgress.h"

namespace game {

void UnlockShowBehindFromConfigController::OnStart() {
  _moveToClosestPointBehind = object().GetComponent<MoveToClosestPointBehind>();
  // Subscribes before the check below, so that an immediate Unlock finds the connection and
  // removes it. The `loaded_` test prevents a second connection.
  if (_roomProgressFeature != nullptr && !loaded_) {
    loaded_ = _roomProgressFeature->OnBuyControllerLoaded().AddOwned(
        engine::Handle<engine::Thing>(this), [this](std::string name) { CheckUnlocked(name); });
  }
  CheckUnlocked();
}

void UnlockShowBehindFromConfigController::CheckUnlocked() {
  if (config && config->IsUnlockableByRoom && _roomProgressFeature != nullptr &&
      _roomProgressFeature->IsLoaded(config->UnlockableRoomName))
    Unlock();
}

void UnlockShowBehindFromConfigController::CheckUnlocked(const std::string& roomName) {
  if (config && config->IsUnlockableByRoom && roomName == config->UnlockableRoomName) Unlock();
}

// Can run from inside the very signal it disconnects from.
void UnlockShowBehindFromConfigController::Unlock() {
  if (MoveToClosestPointBehind* mover = _moveToClosestPointBehind.Get()) mover->isLocked = false;
  Unsubscribe();
}

void UnlockShowBehindFromConfigController::Unsubscribe() {
  if (_roomProgressFeature != nullptr && loaded_)
    _roomProgressFeature->OnBuyControllerLoaded().Remove(loaded_);
  loaded_ = {};
}

void UnlockShowBehindFromConfigController::Describe(
    engine::Schema<UnlockShowBehindFromConfigController>& controller) {
  // The cast picks the overload without arguments, as the bare name is ambiguous.
  controller.Base<BaseController<MoveToClosestPointBehindConfig>>()
      .Service(&UnlockShowBehindFromConfigController::_roomProgressFeature)
      .Operation("CheckUnlocked", static_cast<void (UnlockShowBehindFromConfigController::*)()>(
                                      &UnlockShowBehindFromConfigController::CheckUnlocked))
      .Operation("Unlock", &UnlockShowBehindFromConfigController::Unlock);
}

}  // namespace game
