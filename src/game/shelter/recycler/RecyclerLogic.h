#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"
#include "game/shelter/recycler/RecyclerGeneralConfig.h"

namespace game {

class ProgressActivator;
class ProgressText;
class SpawnAndStack;
class StackManager;

/// The recycling machine: trash from the input stack rides the belt to its centre one item at
/// a time, and every `InputObjectsCount` items that arrive make a box, which rides on to the
/// end of the output belt and lands in the output stack. A take waits `DelayBetweenInput`
/// seconds of real time after the last and happens only while the output stack has room for
/// the boxes still in the making, so the machine never takes more trash than it can box.
/// The boost shortens the timings and changes the items per box; upgrades shorten them too.
class RecyclerLogic : public BaseController<RecyclerGeneralConfig> {
 public:
  engine::Handle<engine::Transform> ConveyorCenter;
  engine::Handle<StackManager> InputStack;
  float inputMovingTime = 3;
  float defaultInputMovingTime = 3;
  float DelayBetweenInput = 2;
  float defaultDelayBetweenInput = 2;
  engine::EventList<> OnInput;
  /// The template of the box that rides the output belt.
  std::string box;
  engine::Handle<engine::Transform> OutputConveyorEnd;
  engine::Handle<SpawnAndStack> OutputStack;
  float outputMovingTime = 2;
  engine::EventList<> OnOutput;
  int InputObjectsCount = 3;
  int OutputObjectsCount = 1;
  engine::Handle<ProgressActivator> activator;
  engine::Handle<ProgressText> progressText;
  /// Items at the belt's centre not yet turned into a box.
  int counter = 0;
  /// Items taken from the input stack and not yet paid off by a landed box.
  int spawned = 0;
  /// False from the moment a box is made until it lands: arrivals then leave the display alone.
  bool isSliderReset = true;

  /// Boxes still in the making: the items taken, in whole boxes.
  int PendingBoxes() const { return InputObjectsCount > 0 ? spawned / InputObjectsCount : 0; }

  /// Starts the take loop; each run starts the next, for as long as the machine exists.
  void TryToActivate();
  /// Makes a box now, paid off by `itemsPerBox` taken items when it lands.
  void Activate() { Activate(InputObjectsCount); }
  void Activate(int itemsPerBox);
  /// A box has landed at the end of the output belt.
  void TweenIsEnded(engine::Transform* landed) { TweenIsEnded(landed, InputObjectsCount); }
  void TweenIsEnded(engine::Transform* landed, int itemsPerBox);
  void ActivateBoost(bool on);
  void UpgradeDelayBetweenInputOn(float seconds);
  void UpgradeInputMovingTimeON(float seconds);
  void UpgradeInputStack(int layers);
  void UpgradeOutputStack(int layers);
  void SetDefaultDelayBetweenInputOn() { DelayBetweenInput = defaultDelayBetweenInput; }
  void SetDefaultInputMovingTimeON() { inputMovingTime = defaultInputMovingTime; }
  void SetInputObjectsCount(int count);

  void OnStart() override;

  static void Describe(engine::Schema<RecyclerLogic>& recycler);

 private:
  engine::Task Loop();
  /// The output stack's free places less the boxes in the making.
  int FreeOutputPlaces() const;
  void UpdateProgressMaximum();
  /// An item has landed at the input stack's drop point: it rides to the belt's centre.
  void RideToCentre(engine::Transform* item);
  void ArriveAtCentre(engine::Object& item);

  engine::Task loop_;
};

}  // namespace game
