#pragma once

#include <string>
#include <vector>

#include "engine/scene/EventList.h"
#include "game/framework/save/Save_LoadBase.h"
#include "game/kit/activators/includedInteract.h"

namespace game {

class BuyController;
class ISaveFeature;

/// The saver of a buy pad: whether it was bought, as `Key` + "isBuyed" in the shelter's file.
/// Loading a bought pad restores it once without payment (its unlocks run again, it hides and
/// is renamed "LOADED_" + its name) and then runs the authored lists around it.
class BuyControllerData : public Save_LoadBase {
 public:
  bool DontReactivate = false;
  engine::EventList<> BeforeLoad;
  std::vector<ActionWithName<engine::Transform*>> beforeLoad;
  engine::EventList<> OnLoad;
  std::vector<ActionWithName<engine::Transform*>> onLoad;
  bool isBuyed = false;

  void Load() override { Restore(); }
  /// Restores the pad when it is saved as bought and was neither restored nor bought in this
  /// component's life; true when it did.
  bool Restore();
  void Save() override;
  /// The saved flag when the key exists (read into `isBuyed`), else the flag in memory.
  bool isOpened();
  void SetBuyed(bool value);
  std::string isBuyedID() const { return Key + "isBuyed"; }
  /// Where the money paid into a pad not yet full is kept, so a quit or a shelter change
  /// mid-payment neither loses it nor has it paid twice.
  std::string paidID() const { return Key + "paid"; }
  /// The pad on the same object, found on first use.
  BuyController* Pad();

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Schema<BuyControllerData>& data);

 private:
  engine::Handle<BuyController> buyController_;
  void SavePaid();

  ISaveFeature* _saveFeature = nullptr;
  engine::Connection paid_;
  /// A pad is restored at most once, however many loaders ask, and never after it was bought.
  bool restored_ = false;
};

}  // namespace game
