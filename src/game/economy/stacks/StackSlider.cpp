/*
 * Keeps the slider and count text in step with the stack on the same object. The stack is looked
 * up once at creation; from Connect until Disconnect its added, removed and expand signals trigger
 * a redraw.
 */
#include "game/economy/stacks/StackSlider.h"

#include "game/economy/stacks/StackManager.h"

namespace game {

void StackSlider::OnCreated() {
  _stackManager = object().GetComponent<StackManager>();
  ChangeValue();
}

bool StackSlider::ReferencesIsGood() const {
  return Slider.Get() != nullptr && _stackManager.Get() != nullptr;
}

void StackSlider::Connect() {
  StackManager* stack = _stackManager.Get();
  if (stack == nullptr) return;
  engine::Handle<engine::Thing> self(this);
  added_ = stack->OnAdded.AddOwned(self, [this] { ChangeValue(); });
  removed_ = stack->OnRemoved.AddOwned(self, [this] { ChangeValue(); });
  // Expansion changes the capacity, so the slider's maximum is renewed before the count is shown
  // against it.
  expanded_ = stack->OnExpand.AddOwned(self, [this] {
    ConfigurateSlider();
    ChangeValue();
  });
}

void StackSlider::Disconnect() {
  StackManager* stack = _stackManager.Get();
  // The signals are members of the stack, so once it is gone no connection is left to remove.
  if (stack == nullptr) return;
  stack->OnAdded.Remove(added_);
  stack->OnRemoved.Remove(removed_);
  stack->OnExpand.Remove(expanded_);
}

void StackSlider::ChangeValue() {
  StackManager* stack = _stackManager.Get();
  if (stack == nullptr) return;
  ShowCount(stack->Count(), stack->MaxCapacity());
}

void StackSlider::ConfigurateSlider() {
  StackManager* stack = _stackManager.Get();
  engine::Slider* slider = Slider.Get();
  if (stack != nullptr && slider != nullptr) slider->SetMaxValue(static_cast<float>(stack->MaxCapacity()));
}

void StackSlider::Describe(engine::Schema<StackSlider>& slider) { slider.Base<CountSlider>(); }

}  // namespace game
