/*
 * Runs the recycling machine as one endless take loop followed by a chain of ride callbacks. A run
 * of the loop waits, checks the room in the output stack and takes an item, which passes from
 * RideToCentre to ArriveAtCentre; enough arrivals lead through Activate to TweenIsEnded, which
 * credits the output stack. Two counts tie the steps together: counter grows at the belt's centre
 * and shrinks when a box is made, while spawned grows at a take and shrinks when a box lands. The
 * callbacks hold handles, since the machine or the item may be gone when a ride ends.
 */
#include "game/shelter/recycler/RecyclerLogic.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/async/Tweens.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/economy/stacks/SpawnAndStack.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/kit/sliders/ProgressText.h"

namespace game {

namespace {

/// The shortest delay or ride that upgrades leave.
constexpr float kShortestTiming = 0.1f;

// Tweens are completed by the thing they move, so a transform has to be wrapped as one first.
engine::Handle<engine::Thing> ThingOf(engine::Transform& transform) {
  return engine::Handle<engine::Thing>(&transform);
}

}  // namespace

// Only the defaults are taken from the configuration here: the live delay and moving time keep
// their authored values until a boost is switched or a SetDefault call copies the defaults over.
// Without a configuration the authored values become the defaults themselves.
void RecyclerLogic::OnStart() {
  if (config) {
    defaultDelayBetweenInput = config->RecyclerConveyorInputDelayTime;
    defaultInputMovingTime = config->RecyclerConveyorMovingTime;
  } else {
    defaultDelayBetweenInput = DelayBetweenInput;
    defaultInputMovingTime = inputMovingTime;
    engine::Log::Info("Config is null, defaultParameters is used");
  }
  TryToActivate();
  UpdateProgressMaximum();
}

// The loop never returns, so a second call finds it running and does nothing; two loops would take
// items at twice the pace.
void RecyclerLogic::TryToActivate() {
  if (loop_.IsRunning()) return;
  loop_ = Loop();
}

engine::Task RecyclerLogic::Loop() {
  // Every run waits at least a frame (no wait ends in the frame it began), so a delay of 0
  // cannot lock the game; the loop is owned by the machine and ends with it.
  for (;;) {
    // The delay is read anew on each run, so an upgrade or boost counts from the next wait. It is
    // cut to whole milliseconds: 0.1 seconds gives 100.
    co_await engine::RealMilliseconds(static_cast<double>(static_cast<int>(DelayBetweenInput * 1000.0f)));
    StackManager* input = InputStack.Get();
    if (input == nullptr || FreeOutputPlaces() < OutputObjectsCount) continue;
    // The item counts as in production from the moment it leaves the stack, not when its
    // jump ends: otherwise the gate lets more trash through than the output can hold.
    bool taken = false;
    // The listener writes to a local of this run, so it is taken off again below before that local
    // ends. The stack is looked up afresh there because it may have gone during the wait.
    engine::Connection removed = input->OnRemoved.Add([&taken] { taken = true; });
    engine::Handle<RecyclerLogic> self(this);
    co_await input->RemoveToPoint([self](engine::Transform* item) {
      if (RecyclerLogic* recycler = self.Get()) recycler->RideToCentre(item);
    });
    if (StackManager* still = InputStack.Get()) still->OnRemoved.Remove(removed);
    if (taken) ++spawned;
  }
}

// Boxes still in the making hold their places in advance. With room for 10, 8 stored and 3 items
// per box, 5 taken items make 1 pending box and leave 1 place, so a sixth may be taken; then 2 are
// pending, 0 places are left and the loop stops taking. A missing output stack counts as full.
int RecyclerLogic::FreeOutputPlaces() const {
  const SpawnAndStack* output = OutputStack.Get();
  if (output == nullptr) return 0;
  return output->MaxCapacity() - output->Count() - PendingBoxes();
}

void RecyclerLogic::RideToCentre(engine::Transform* item) {
  engine::Transform* centre = ConveyorCenter.Get();
  if (item == nullptr) return;
  auto& tweens = world().GetSystem<engine::Tweens>();
  // Any move still running on the item is finished first, so that two tweens do not pull at its
  // position.
  tweens.Complete(ThingOf(*item));
  // Without a centre there is no ride, but the item still counts as arrived.
  if (centre == nullptr) {
    ArriveAtCentre(item->object());
    return;
  }
  engine::Handle<RecyclerLogic> self(this);
  engine::Handle<engine::Object> held(&item->object());
  engine::Tween::Move(*item, centre->position(), inputMovingTime)
      .Eased(engine::Ease::Linear)
      .OnComplete([self, held] {
        RecyclerLogic* recycler = self.Get();
        engine::Object* arrived = held.Get();
        if (recycler != nullptr && arrived != nullptr) recycler->ArriveAtCentre(*arrived);
      });
}

void RecyclerLogic::ArriveAtCentre(engine::Object& item) {
  world().Destroy(item);
  if (isSliderReset) {
    if (ProgressActivator* pad = activator.Get()) pad->Add(1);
  }
  ++counter;
  if (counter >= InputObjectsCount) {
    // Cleared before the box is made, because a box that cannot be made ends inside Activate and
    // sets the flag back to true.
    isSliderReset = false;
    // Kept in a local because listeners of OnOutput may change InputObjectsCount during the call;
    // the box and the counter must use the same number. If the count drops from 5 to 3 while 4
    // items wait, the next arrival makes 5, the box uses 3 and 2 stay.
    const int itemsPerBox = InputObjectsCount;
    Activate(itemsPerBox);
    counter -= itemsPerBox;
  }
  OnInput.Invoke();
}

// Leaves counter to the caller. OnOutput is raised before the box exists, so it also fires when
// none can be made.
void RecyclerLogic::Activate(int itemsPerBox) {
  OnOutput.Invoke();
  engine::Transform* centre = ConveyorCenter.Get();
  auto* assets = world().services.Get<engine::Assets>();
  engine::Vec3 start = centre != nullptr ? centre->position() : transform().position();
  engine::Object* made =
      assets != nullptr && !box.empty() ? assets->Instantiate(box, start, engine::Quat(1, 0, 0, 0)) : nullptr;
  // The failed box is ended at once instead of riding: its items are still paid off and the output
  // stack still gets its box. Otherwise spawned would stay high and hold back further takes.
  if (made == nullptr) {
    engine::Log::Error("{}: the recycler has no box to make", object().name);
    TweenIsEnded(nullptr, itemsPerBox);
    return;
  }
  world().GetSystem<engine::Tweens>().Complete(ThingOf(made->transform()));
  engine::Transform* end = OutputConveyorEnd.Get();
  engine::Handle<RecyclerLogic> self(this);
  engine::Handle<engine::Transform> held(&made->transform());
  // Without an end point the box stays where it starts for the whole outputMovingTime and then
  // lands as usual.
  engine::Vec3 target = end != nullptr ? end->position() : start;
  engine::Tween::Move(made->transform(), target, outputMovingTime)
      .Eased(engine::Ease::Linear)
      .OnComplete([self, held, itemsPerBox] {
        if (RecyclerLogic* recycler = self.Get()) recycler->TweenIsEnded(held.Get(), itemsPerBox);
      });
}

// Arrivals during the box's ride raised counter but not the pad, so the pad is reset and refilled
// from it: 2 items that came meanwhile show as 2. The box that rode is destroyed, and the output
// stack is credited through Add. The payoff stops at 0, since Activate can also be called with
// fewer items taken than a box needs.
void RecyclerLogic::TweenIsEnded(engine::Transform* landed, int itemsPerBox) {
  isSliderReset = true;
  if (ProgressActivator* pad = activator.Get()) {
    pad->ResetProgress();
    pad->Add(counter);
  }
  if (landed != nullptr) world().Destroy(landed->object());
  // Each box pays off the count it was made with, so a boost switched while it rides leaves
  // no phantom boxes behind.
  spawned = std::max(0, spawned - itemsPerBox);
  if (SpawnAndStack* output = OutputStack.Get()) output->Add();
}

// Switching off restores the defaults set in OnStart, not the values in force just before the
// boost. Without a configuration neither direction changes anything.
void RecyclerLogic::ActivateBoost(bool on) {
  if (!config) {
    engine::Log::Error("{}: the recycler has no configuration for its boost", object().name);
    return;
  }
  if (on) {
    inputMovingTime = config->RecyclerConveyorMovingTimeWithBoost;
    DelayBetweenInput = config->RecyclerConveyorInputDelayWithBoost;
    InputObjectsCount = config->TrashCountNeededToRecycleWithBoost;
  } else {
    inputMovingTime = defaultInputMovingTime;
    DelayBetweenInput = defaultDelayBetweenInput;
    InputObjectsCount = config->TrashCountNeededToRecycle;
  }
  UpdateProgressMaximum();
}

void RecyclerLogic::UpgradeDelayBetweenInputOn(float seconds) {
  DelayBetweenInput = std::max(DelayBetweenInput - seconds, kShortestTiming);
}

void RecyclerLogic::UpgradeInputMovingTimeON(float seconds) {
  inputMovingTime = std::max(inputMovingTime - seconds, kShortestTiming);
}

void RecyclerLogic::UpgradeInputStack(int layers) {
  if (StackManager* input = InputStack.Get()) input->UpgradeY(layers);
}

void RecyclerLogic::UpgradeOutputStack(int layers) {
  if (SpawnAndStack* output = OutputStack.Get()) output->UpgradeY(layers);
}

// Waiting items are not re-counted here; the new number is applied at the next arrival.
void RecyclerLogic::SetInputObjectsCount(int count) {
  InputObjectsCount = count;
  UpdateProgressMaximum();
}

// The maximum is set before the text is told to change, so that the text can pick up the new one.
void RecyclerLogic::UpdateProgressMaximum() {
  if (ProgressActivator* pad = activator.Get()) pad->SetMaxCapacity(InputObjectsCount);
  if (ProgressText* text = progressText.Get()) text->ChangeValue();
}

// Activate has two overloads, so the cast picks the one without parameters. The running counts and
// the slider flag are not listed.
void RecyclerLogic::Describe(engine::Schema<RecyclerLogic>& recycler) {
  recycler.Base<BaseController<RecyclerGeneralConfig>>()
      .Field("ConveyorCenter", &RecyclerLogic::ConveyorCenter)
      .Field("InputStack", &RecyclerLogic::InputStack)
      .Field("inputMovingTime", &RecyclerLogic::inputMovingTime)
      .Field("defaultInputMovingTime", &RecyclerLogic::defaultInputMovingTime)
      .Field("DelayBetweenInput", &RecyclerLogic::DelayBetweenInput)
      .Field("defaultDelayBetweenInput", &RecyclerLogic::defaultDelayBetweenInput)
      .Field("OnInput", &RecyclerLogic::OnInput)
      .Field("box", &RecyclerLogic::box)
      .Field("OutputConveyorEnd", &RecyclerLogic::OutputConveyorEnd)
      .Field("OutputStack", &RecyclerLogic::OutputStack)
      .Field("outputMovingTime", &RecyclerLogic::outputMovingTime)
      .Field("OnOutput", &RecyclerLogic::OnOutput)
      .Field("InputObjectsCount", &RecyclerLogic::InputObjectsCount)
      .Field("OutputObjectsCount", &RecyclerLogic::OutputObjectsCount)
      .Field("activator", &RecyclerLogic::activator)
      .Field("progressText", &RecyclerLogic::progressText)
      .Operation("TryToActivate", &RecyclerLogic::TryToActivate)
      .Operation("Activate", static_cast<void (RecyclerLogic::*)()>(&RecyclerLogic::Activate))
      .Operation("ActivateBoost", &RecyclerLogic::ActivateBoost)
      .Operation("UpgradeDelayBetweenInputOn", &RecyclerLogic::UpgradeDelayBetweenInputOn)
      .Operation("UpgradeInputMovingTimeON", &RecyclerLogic::UpgradeInputMovingTimeON)
      .Operation("UpgradeInputStack", &RecyclerLogic::UpgradeInputStack)
      .Operation("UpgradeOutputStack", &RecyclerLogic::UpgradeOutputStack)
      .Operation("SetDefaultDelayBetweenInputOn", &RecyclerLogic::SetDefaultDelayBetweenInputOn)
      .Operation("SetDefaultInputMovingTimeON", &RecyclerLogic::SetDefaultInputMovingTimeON)
      .Operation("SetInputObjectsCount", &RecyclerLogic::SetInputObjectsCount);
}

}  // namespace game
