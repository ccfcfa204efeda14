/*
 * Copies a buy pad's fields into a shared hint, keeps its used flag in the save and completes it
 * when the pad is bought. Load, Save and the check in ActivateAsync share Key, so AddHintToKey has
 * to run before them. Activation marks the hint, has the manager change the card and then may
 * start the tutorial group.
 */
#include "game/economy/hints/BuyControllerHint.h"

#include "engine/scene/World.h"
#include "game/economy/hints/HintsManager.h"
#include "game/framework/save/ISaveFeature.h"

namespace game {

void BuyControllerHint::Load() {
  // An existing hint is refilled, not replaced, so others holding the pointer see the new values
  // and its slider progress is kept.
  if (!Hint) Hint = std::make_shared<game::Hint>();
  Hint->Icon = Icon;
  Hint->HintText = HintText;
  Hint->SliderMaxValue = SliderMaxValue;
  Hint->CameraLookPoint = engine::Handle<engine::Transform>(&transform());
  Hint->Name = object().name;
  Hint->ShowReward = ShowReward;
  Hint->CurrencyType = CurrencyType;
  Hint->Reward = Reward;
  Hint->used =
      _saveFeature != nullptr && _saveFeature->Load<bool>(Key, false, SaveFileVariant::FlopHouseSpecific);
}

void BuyControllerHint::Save() {
  if (_saveFeature != nullptr && Hint)
    _saveFeature->Save(Hint->used, Key, SaveFileVariant::FlopHouseSpecific);
}

// Drops the task, so the caller is not told when the card has changed.
void BuyControllerHint::Activate() { static_cast<void>(ActivateAsync()); }

engine::Task BuyControllerHint::ActivateAsync() {
  if (!Hint) Hint = std::make_shared<game::Hint>();
  Hint->used = true;
  // A pad that starts a tutorial writes its flag only at the save points, so that a run cut
  // short during the tutorial starts it again.
  if (!StartTutorial) Save();
  HintsManager* manager = HintsManager::Instance(world());
  // The hint is already marked used by now; without a manager only the card and tutorial steps are
  // skipped.
  if (manager == nullptr) co_return;
  co_await manager->CloseAndOpen(id);
  if (!StartTutorial) co_return;
  // Reads the stored flag because Hint->used was set above and would be true every time. This path
  // skipped its own save, so a stored true was written elsewhere and means the tutorial must not
  // start again.
  bool savedUsed =
      _saveFeature != nullptr && _saveFeature->Load<bool>(Key, false, SaveFileVariant::FlopHouseSpecific);
  if (savedUsed) co_return;
  // Fetched again, since the manager may have gone during the wait.
  if ((manager = HintsManager::Instance(world())) != nullptr)
    static_cast<void>(manager->StartTutorialHints(tutorialGroup.Get()));
}

void BuyControllerHint::Describe(engine::Schema<BuyControllerHint>& hint) {
  hint.Base<Save_LoadBase>()
      .Field("Icon", &BuyControllerHint::Icon)
      .Field("HintText", &BuyControllerHint::HintText)
      .Field("SliderMaxValue", &BuyControllerHint::SliderMaxValue)
      .Field("ShowReward", &BuyControllerHint::ShowReward)
      .Field("CurrencyType", &BuyControllerHint::CurrencyType)
      .Field("Reward", &BuyControllerHint::Reward)
      .Field("StartTutorial", &BuyControllerHint::StartTutorial)
      .Field("tutorialGroup", &BuyControllerHint::tutorialGroup)
      .Operation("Activate", &BuyControllerHint::Activate)
      .Operation("AddHintToKey", &BuyControllerHint::AddHintToKey)
      .Service(&BuyControllerHint::_saveFeature);
}

}  // namespace game
