/*
 * Turns reports of bought rooms into the arrival, departure or removal of four special hobos.
 * OnStart maps each configured room name to an action, subscribes to the room record and then
 * replays the rooms that were loaded earlier. Both ways lead through CheckStates to
 * HandleRoomAction or HandleLeaveAction. These share one saved flag per hobo, which means it has
 * already left: the leave action sets it, and both read it to choose between the normal interact
 * and the removing one.
 */
#include "game/shelter/spawning/HoboWithNeedsController.h"

#include "engine/core/Log.h"
#include "game/economy/buy_pads/IRoomProgress.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/activators/Interact.h"

namespace game {

namespace {
constexpr SaveFileVariant kFile = SaveFileVariant::FlopHouseSpecific;
}

void HoboWithNeedsController::OnStart() {
  if (!config) {
    engine::Log::Error("HoboWithNeeds config is missing");
    return;
  }
  const HoboWithNeedsConfig& names = *config;
  // Handles are kept, not pointers: a need's holders may be gone by the time its pad reports.
  auto room = [this](const std::string* key, engine::Handle<Interact>* come,
                     engine::Handle<Interact>* remove) {
    // The key and handles are captured as pointers to this controller's members and read only when
    // the action runs. They stay valid as long as the controller does, which is why OnDestroyed
    // has to unsubscribe.
    return [this, key, come, remove] { HandleRoomAction(*key, come->Get(), remove->Get()); };
  };
  auto leave = [this](const std::string* key, engine::Handle<Interact>* go,
                      engine::Handle<Interact>* remove) {
    return [this, key, go, remove] { HandleLeaveAction(*key, go->Get(), remove->Get()); };
  };
  // Both actions of a hobo must get the same key, because the flag saved by the leave action
  // decides what the appear action does later.
  AddAction(names.KitchenHobo_Appear_Trigger_RoomName,
            room(&kitchenKey, &kitchenComeInteract, &kitchenDeleteInteract));
  AddAction(names.KitchenHobo_Leave_Trigger_RoomName,
            leave(&kitchenKey, &kitchenLeaveInteract, &kitchenDeleteInteract));
  AddAction(names.ShowerHobo_Appear_Trigger_RoomName,
            room(&showerKey, &showerComeInteract, &showerDeleteInteract));
  AddAction(names.ShowerHobo_Leave_Trigger_RoomName,
            leave(&showerKey, &showerLeaveInteract, &showerDeleteInteract));
  AddAction(names.WardrobeHobo_Appear_Trigger_RoomName,
            room(&wardrobeKey, &wardrobeComeInteract, &wardrobeDeleteInteract));
  AddAction(names.WardrobeHobo_Leave_Trigger_RoomName,
            leave(&wardrobeKey, &wardrobeLeaveInteract, &wardrobeDeleteInteract));
  AddAction(names.BarbershopHobo_Appear_Trigger_RoomName,
            room(&barberKey, &barbershopComeInteract, &barbershopDeleteInteract));
  AddAction(names.BarberShopHobo_Leave_Trigger_RoomName,
            leave(&barberKey, &barbershopLeaveInteract, &barbershopDeleteInteract));
  // Without a room record the actions stay registered, but only a direct call of CheckStates runs
  // them.
  if (_roomProgressFeature == nullptr) return;
  _loaded = _roomProgressFeature->OnBuyControllerLoaded().AddOwned(
      engine::Handle<engine::Thing>(this), [this](std::string name) { CheckStates(name); });
  // Rooms loaded before the subscription are replayed in the order they were added, not the order
  // they were bought, so a hobo's appear action runs before its leave action. With both kitchen
  // rooms loaded and no flag saved, the hobo comes, then leaves and the flag is set. If the flag
  // was already set, both actions activate the removing interact.
  std::vector<std::string> order = _order;
  for (const std::string& name : order) {
    if (_roomProgressFeature->IsLoaded(name)) CheckStates(name);
  }
}

void HoboWithNeedsController::OnDestroyed() {
  // The room record lasts the run; this controller goes with its shelter.
  if (_roomProgressFeature != nullptr) _roomProgressFeature->OnBuyControllerLoaded().Remove(_loaded);
}

void HoboWithNeedsController::AddAction(const std::string& name, std::function<void()> action) {
  // An empty name in the config leaves that action out.
  if (name.empty()) return;
  // A name can hold one action only. If a leave room repeats an earlier appear room, the appear
  // action stays and the leave action is never registered.
  if (roomNameToAction.contains(name)) {
    engine::Log::Warning("HoboWithNeedsController: the room '{}' is named twice; its first action is kept",
                         name);
    return;
  }
  roomNameToAction.emplace(name, std::move(action));
  // Kept beside the map because the map does not preserve the order of insertion that the replay
  // relies on.
  _order.push_back(name);
}

void HoboWithNeedsController::CheckStates(const std::string& name) {
  auto found = roomNameToAction.find(name);
  // The record announces every reported pad, so a room that concerns none of these hobos also ends
  // here, with just a warning.
  if (found == roomNameToAction.end()) {
    engine::Log::Warning("HoboWithNeedsController: No action found for room '{}'.", name);
    return;
  }
  found->second();
}

void HoboWithNeedsController::HandleRoomAction(const std::string& key, Interact* come, Interact* remove) {
  // Both interacts must still exist, even though only one of them is activated.
  if (come == nullptr || remove == nullptr) return;
  // The flag defaults to false, so without a save feature or a saved entry the hobo comes in.
  if (_saveFeature != nullptr && _saveFeature->Load(key, false, kFile)) {
    remove->Activate();
  } else {
    come->Activate();
  }
}

void HoboWithNeedsController::HandleLeaveAction(const std::string& key, Interact* leave, Interact* remove) {
  if (leave == nullptr || remove == nullptr) return;
  // The first report sends the hobo off and sets the flag. The record also announces repeats, so a
  // second report of the same room finds the flag set and activates the removing interact instead.
  // Without a save feature, each report takes the leaving branch.
  if (_saveFeature == nullptr || !_saveFeature->Load(key, false, kFile)) {
    leave->Activate();
    if (_saveFeature != nullptr) _saveFeature->Save(true, key, kFile);
  } else {
    remove->Activate();
  }
}

void HoboWithNeedsController::Describe(engine::Schema<HoboWithNeedsController>& controller) {
  controller.Base<BaseController<HoboWithNeedsConfig>>()
      .Field("kitchenComeInteract", &HoboWithNeedsController::kitchenComeInteract)
      .Field("kitchenLeaveInteract", &HoboWithNeedsController::kitchenLeaveInteract)
      .Field("kitchenDeleteInteract", &HoboWithNeedsController::kitchenDeleteInteract)
      .Field("kitchenKey", &HoboWithNeedsController::kitchenKey)
      .Field("showerComeInteract", &HoboWithNeedsController::showerComeInteract)
      .Field("showerLeaveInteract", &HoboWithNeedsController::showerLeaveInteract)
      .Field("showerDeleteInteract", &HoboWithNeedsController::showerDeleteInteract)
      .Field("showerKey", &HoboWithNeedsController::showerKey)
      .Field("wardrobeComeInteract", &HoboWithNeedsController::wardrobeComeInteract)
      .Field("wardrobeLeaveInteract", &HoboWithNeedsController::wardrobeLeaveInteract)
      .Field("wardrobeDeleteInteract", &HoboWithNeedsController::wardrobeDeleteInteract)
      .Field("wardrobeKey", &HoboWithNeedsController::wardrobeKey)
      .Field("barbershopComeInteract", &HoboWithNeedsController::barbershopComeInteract)
      .Field("barbershopLeaveInteract", &HoboWithNeedsController::barbershopLeaveInteract)
      .Field("barbershopDeleteInteract", &HoboWithNeedsController::barbershopDeleteInteract)
      .Field("barberKey", &HoboWithNeedsController::barberKey)
      .Operation("CheckStates", &HoboWithNeedsController::CheckStates)
      .Service(&HoboWithNeedsController::_saveFeature)
      .Service(&HoboWithNeedsController::_roomProgressFeature);
}

}  // namespace game
