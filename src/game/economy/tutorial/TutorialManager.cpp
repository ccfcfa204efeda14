/*
 * Steps through a queue of stages, taking one from the front per activation and firing its
 * actions. Load chooses between starting and the second-run events by the saved flag. Activate
 * does the stepping, and when the queue runs empty it raises the end event and then saves the flag
 * that stops later activations.
 */
#include "game/economy/tutorial/TutorialManager.h"

#include "game/framework/save/ISaveFeature.h"

namespace game {

bool TutorialManager::ChekIsEnded() {
  return _saveFeature != nullptr && _saveFeature->Load<bool>(Key, false, SaveFileVariant::FlopHouseSpecific);
}

void TutorialManager::Load() {
  if (!ChekIsEnded()) {
    StartTutorial();
  } else {
    Stages.clear();
    SecondRun.Invoke();
  }
}

void TutorialManager::StartTutorial() {
  if (started_ || currentStage > 0 || ChekIsEnded()) return;
  started_ = true;
  OnStartTutorial.Invoke();
  Activate();
}

void TutorialManager::Save() {
  if (_saveFeature != nullptr) _saveFeature->Save(true, Key, SaveFileVariant::FlopHouseSpecific);
}

void TutorialManager::getNext() {
  if (Stages.empty()) return;
  // The stage is copied before the erase, which destroys the element. A disabled stage yields no
  // actions but still counts, so the numbers used by ActivateByPriority stay the same.
  ActionWithName<> stage = Stages.front();
  Stages.erase(Stages.begin());
  usedIvent = stage.enabled ? stage.Actions : engine::EventList<>();
  ++currentStage;
}

void TutorialManager::Activate() {
  if (ChekIsEnded()) return;
  if (!Stages.empty()) {
    getNext();
    // The stage's own actions may activate again; the end below then comes only once.
    engine::EventList<> stage = usedIvent;
    stage.Invoke();
  }
  if (Stages.empty() && !endRaised_) {
    // Set before the event, so a listener that activates again cannot raise the end twice.
    endRaised_ = true;
    OnEndTutorial.Invoke();
    Save();
  }
}

void TutorialManager::ActivateByPriority(int index) {
  if (index == currentStage) Activate();
}

void TutorialManager::Describe(engine::Schema<TutorialManager>& tutorial) {
  tutorial.Base<Save_LoadBase>()
      .Field("OnStartTutorial", &TutorialManager::OnStartTutorial)
      .Field("OnEndTutorial", &TutorialManager::OnEndTutorial)
      .Field("Stages", &TutorialManager::Stages)
      .Field("SecondRun", &TutorialManager::SecondRun)
      .Operation("ChekIsEnded", &TutorialManager::ChekIsEnded)
      .Operation("StartTutorial", &TutorialManager::StartTutorial)
      .Operation("Activate", &TutorialManager::Activate)
      .Operation("ActivateByPriority", &TutorialManager::ActivateByPriority)
      .Operation("getNext", &TutorialManager::getNext)
      .Service(&TutorialManager::_saveFeature);
}

}  // namespace game
