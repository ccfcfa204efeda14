#pragma once

#include <vector>

#include "engine/scene/EventList.h"
#include "game/framework/save/Save_LoadBase.h"
#include "game/kit/activators/includedInteract.h"

namespace game {

class ISaveFeature;

/// The shelter's scripted first steps ("MainTutorialManager"): an ordered list of named stages,
/// each an authored list of actions, of which every activation fires the next. Once the last
/// stage has fired the tutorial is over for this shelter, and later visits fire `SecondRun`
/// instead. Scene events wired with a stage number advance it only when it has reached that
/// stage.
class TutorialManager : public Save_LoadBase {
 public:
  engine::EventList<> OnStartTutorial;
  engine::EventList<> OnEndTutorial;
  std::vector<ActionWithName<>> Stages;
  engine::EventList<> SecondRun;
  /// The actions of the stage taken last.
  engine::EventList<> usedIvent;
  /// How many stages have been taken.
  int currentStage = 0;

  /// The saved ended flag of this shelter's tutorial.
  bool ChekIsEnded();
  /// Starts the tutorial at its first stage, or fires `SecondRun` when it has ended.
  void Load() override;
  /// Raises `OnStartTutorial` and fires the first stage, once per scene: the shelter starts its
  /// tutorial as it loads and the loading cover again as it lifts, and the second start must not
  /// take the player past a stage. Nothing once the tutorial has ended.
  void StartTutorial();
  /// Marks the tutorial ended in the shelter's file.
  void Save() override;
  /// Fires the next stage; after the last, ends the tutorial.
  void Activate();
  /// Fires the next stage only when `index` stages have been taken.
  void ActivateByPriority(int index);
  /// Takes the first remaining stage.
  void getNext();

  static void Describe(engine::Schema<TutorialManager>& tutorial);

 private:
  ISaveFeature* _saveFeature = nullptr;
  bool endRaised_ = false;
  bool started_ = false;
};

}  // namespace game
