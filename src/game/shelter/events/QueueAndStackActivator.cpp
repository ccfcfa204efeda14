/*
 * Gates a progress pad by the state of a line and a stack, and ties each activation to both. The
 * two Add overloads pass progress to the base class only while CanServe holds. Activate and Serve
 * do not repeat that test, so a caller reaching them directly skips the gate.
 */
#include "game/shelter/events/QueueAndStackActivator.h"

#include "game/economy/stacks/SpawnAndStack.h"
#include "game/shelter/events/Queue.h"

namespace game {

bool QueueAndStackActivator::CanServe() const {
  game::Queue* line = Queue.Get();
  SpawnAndStack* stack = Stack.Get();
  if (line == nullptr || !line->PersonStoppedInQueue() || activated) return false;
  if (stack == nullptr) return false;
  // A pad that fills its stack needs room for one more item; a pad that does not needs at least
  // one item there.
  return FillingStack ? stack->HaveSpace() : stack->Count() > 0;
}

void QueueAndStackActivator::Add(int value) {
  if (CanServe()) ProgressActivator::Add(value);
}

void QueueAndStackActivator::Add(engine::Transform* target) {
  if (CanServe()) ProgressActivator::Add(target);
}

void QueueAndStackActivator::Activate(engine::Transform* target) {
  // The front bot leaves the line and the stack gets its item before the base class runs its own
  // activation.
  if (game::Queue* line = Queue.Get()) line->RemoveFromQueue();
  if (FillingStack) {
    if (SpawnAndStack* stack = Stack.Get()) stack->Add();
  }
  ProgressActivator::Activate(target);
}

void QueueAndStackActivator::Serve(engine::Transform* target) {
  game::Queue* line = Queue.Get();
  // Actors() leaves out destroyed bots, so a line of dead handles counts as empty. Going round
  // Activate then avoids RemoveFromQueue, which would log an error for an empty queue. A front bot
  // still walking to its point is served here, though CanServe would refuse it.
  if (line == nullptr || !line->Actors().empty()) {
    Activate(target);
    return;
  }
  if (FillingStack) {
    if (SpawnAndStack* stack = Stack.Get()) stack->Add();
  }
  ProgressActivator::Activate(target);
}

void QueueAndStackActivator::Describe(engine::Schema<QueueAndStackActivator>& pad) {
  using Self = QueueAndStackActivator;
  pad.Base<ProgressActivator>()
      .Field("Queue", &Self::Queue)
      .Field("Stack", &Self::Stack)
      .Field("FillingStack", &Self::FillingStack)
      .Field("defaultAdd", &Self::defaultAdd)
      .Operation("AddDefaultValue", &Self::AddDefaultValue)
      .Operation("Add", static_cast<void (Self::*)(int)>(&Self::Add))
      .Operation("Add", static_cast<void (Self::*)(engine::Transform*)>(&Self::Add));
}

}  // namespace game
