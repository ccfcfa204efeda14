#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "game/framework/core/BaseController.h"
#include "game/shelter/spawning/HoboWithNeedsConfig.h"

namespace game {

class IRoomProgress;
class ISaveFeature;
class Interact;

/// Brings the four special hobos (kitchen, shower, wardrobe, barbershop) in and sends them
/// away as the rooms named in its configuration are bought, and remembers in the shelter's
/// file that a need's hobo has left, so that a later visit removes it at once.
class HoboWithNeedsController : public BaseController<HoboWithNeedsConfig> {
 public:
  engine::Handle<Interact> kitchenComeInteract;
  engine::Handle<Interact> kitchenLeaveInteract;
  engine::Handle<Interact> kitchenDeleteInteract;
  std::string kitchenKey = "HoboWithNeeds_Kitchen_WasActivated";
  engine::Handle<Interact> showerComeInteract;
  engine::Handle<Interact> showerLeaveInteract;
  engine::Handle<Interact> showerDeleteInteract;
  std::string showerKey = "HoboWithNeeds_Shower_WasActivated";
  engine::Handle<Interact> wardrobeComeInteract;
  engine::Handle<Interact> wardrobeLeaveInteract;
  engine::Handle<Interact> wardrobeDeleteInteract;
  std::string wardrobeKey = "HoboWithNeeds_Wardrobe_WasActivated";
  engine::Handle<Interact> barbershopComeInteract;
  engine::Handle<Interact> barbershopLeaveInteract;
  engine::Handle<Interact> barbershopDeleteInteract;
  std::string barberKey = "HoboWithNeeds_Barbershop_WasActivated";

  void OnStart() override;
  void OnDestroyed() override;

  /// Runs the action of a bought pad's name, or warns that it is none of the triggers.
  void CheckStates(const std::string& name);

  static void Describe(engine::Schema<HoboWithNeedsController>& controller);

 private:
  void AddAction(const std::string& name, std::function<void()> action);
  void HandleRoomAction(const std::string& key, Interact* come, Interact* remove);
  void HandleLeaveAction(const std::string& key, Interact* leave, Interact* remove);

  ISaveFeature* _saveFeature = nullptr;
  IRoomProgress* _roomProgressFeature = nullptr;
  /// Pad name to action, with the trigger names in the order they were listed.
  std::map<std::string, std::function<void()>> roomNameToAction;
  std::vector<std::string> _order;
  engine::Connection _loaded;
};

}  // namespace game
