/*
 * Forwards the signals of one stack to scene events, using the stack that is known when this
 * component is created.
 */
#include "game/economy/stacks/StackEvents.h"

#include "game/economy/stacks/StackManager.h"

namespace game {

void StackEvents::OnCreated() {
  if (Stack.IsEmpty()) Stack = object().GetComponent<StackManager>();
  StackManager* stack = Stack.Get();
  if (stack == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  stack->OnEmpty.AddOwned(self, [this] { OnEmptied.Invoke(); });
  stack->OnFull.AddOwned(self, [this] { OnFilled.Invoke(); });
  stack->OnAdded.AddOwned(self, [this] {
    // OnAdded is raised after the new object has its cell, so a count of one means the stack was
    // empty before: going from 0 to 1 invokes this, from 1 to 2 does not.
    if (StackManager* held = Stack.Get(); held != nullptr && held->Count() == 1) OnRefilled.Invoke();
  });
}

void StackEvents::Describe(engine::Schema<StackEvents>& relay) {
  relay.Base<engine::Component>()
      .Field("Stack", &StackEvents::Stack)
      .Field("OnEmptied", &StackEvents::OnEmptied)
      .Field("OnRefilled", &StackEvents::OnRefilled)
      .Field("OnFilled", &StackEvents::OnFilled);
}

}  // namespace game
