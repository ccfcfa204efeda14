#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "game/economy/hints/Hint.h"
#include "game/framework/core/Enums.h"
#include "game/framework/save/Save_LoadBase.h"

namespace game {

class HintsGrop;
class HintsManager;
class ISaveFeature;

/// The simple hint of a mandatory buy pad: the purchase sequence loads it at scene start and
/// adds it to the shelter's hint card; buying the pad (wired to `Activate`) completes it and
/// may start a tutorial group. Keeps whether the hint was used in the shelter's file.
class BuyControllerHint : public Save_LoadBase {
 public:
  std::string Icon;
  std::string HintText;
  int SliderMaxValue = 1;
  bool ShowReward = true;
  Enums::CurrencyType CurrencyType = Enums::CurrencyType::soft;
  int Reward = 100;
  bool StartTutorial = false;
  engine::Handle<HintsGrop> tutorialGroup;
  /// The hint this pad adds to the card; made by `Load`.
  std::shared_ptr<game::Hint> Hint = std::make_shared<game::Hint>();
  /// Its index in the card's simple hints.
  int id = 0;

  /// Fills the hint from the fields above and the saved used flag.
  void Load() override;
  void Save() override;
  /// Marks the hint used and completes it on the card (the pad was bought).
  void Activate();
  engine::Task ActivateAsync();
  /// Keys the hint apart from its pad: appends "_Hint" to the key.
  void AddHintToKey() { Key += "_Hint"; }

  static void Describe(engine::Schema<BuyControllerHint>& hint);

 private:
  ISaveFeature* _saveFeature = nullptr;
};

}  // namespace game
