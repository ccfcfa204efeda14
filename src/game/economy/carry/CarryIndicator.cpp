/*
 * Mirrors a carry's count and capacity on a slider that appears when the load changes and hides
 * again after ShowTime real seconds. Connect routes gets and removals to ChangeValue, upgrades to
 * ConfigurateSlider and the carry's OnChanged to HiddenChangeValue. ConfigurateSlider ends in
 * ChangeValue, so setting up the slider also shows the bar. The isShoved flag is shared by both
 * directions, so Show and Hide fire only when the visible state really flips.
 */
#include "game/economy/carry/CarryIndicator.h"

#include "game/economy/carry/Carry.h"

namespace game {

void CarryIndicator::OnCreated() {
  _carry = object().GetComponent<Carry>();
  ConfigurateSlider();
}

bool CarryIndicator::ReferencesIsGood() const { return Slider.Get() != nullptr && _carry.Get() != nullptr; }

void CarryIndicator::Connect() {
  if (!ReferencesIsGood()) return;
  Carry* carry = _carry.Get();
  engine::Handle<engine::Thing> self(this);
  got_ = carry->OnGet.AddOwned(self, [this] { ChangeValue(); });
  removed_ = carry->OnRemove.AddOwned(self, [this] { ChangeValue(); });
  upgraded_ = carry->OnUpgrade.AddListener(self, [this] { ConfigurateSlider(); });
  changed_ = carry->OnChanged.AddOwned(self, [this] { HiddenChangeValue(); });
  ConfigurateSlider();
}

// Needs only the carry, since the subscriptions live there: a slider that has gone must not keep
// them from being removed.
void CarryIndicator::Disconnect() {
  Carry* carry = _carry.Get();
  if (carry == nullptr) return;
  carry->OnGet.Remove(got_);
  carry->OnRemove.Remove(removed_);
  carry->OnUpgrade.RemoveListener(upgraded_);
  carry->OnChanged.Remove(changed_);
}

void CarryIndicator::ConfigurateSlider() {
  // Looked up again here because Carry_Save_Load::Load may call this before OnCreated has filled
  // the handle.
  if (_carry.Get() == nullptr) _carry = object().GetComponent<Carry>();
  Carry* carry = _carry.Get();
  engine::Slider* slider = Slider.Get();
  if (carry != nullptr && slider != nullptr) slider->SetMaxValue(static_cast<float>(carry->MaxCapacity()));
  ChangeValue();
}

void CarryIndicator::Refresh() {
  Carry* carry = _carry.Get();
  if (carry == nullptr) return;
  if (engine::Slider* slider = Slider.Get()) slider->SetMaxValue(static_cast<float>(carry->MaxCapacity()));
  ShowCount(carry->count(), carry->MaxCapacity());
}

void CarryIndicator::ChangeValue() {
  Carry* carry = _carry.Get();
  if (carry == nullptr) return;
  if (engine::Slider* slider = Slider.Get()) slider->SetMaxValue(static_cast<float>(carry->MaxCapacity()));
  ShowIndicator();
  Refresh();
  if (carry->count() != 0) {
    // The earlier hide is stopped before the new one is stored, so each change restarts the wait:
    // with ShowTime 2, changes at 0 s and 1.5 s hide the bar at 3.5 s, not at 2 s.
    cancellationTokenSource.Stop();
    cancellationTokenSource = HideAfterDelay(ShowTime);
  } else {
    static_cast<void>(HideAfterDelay(ShowTime));
  }
}

void CarryIndicator::HiddenChangeValue() {
  Refresh();
  HideIndicator();
}

engine::Task CarryIndicator::HideAfterDelay(float delay) {
  co_await engine::RealSeconds(delay);
  HideIndicator();
}

void CarryIndicator::ShowIndicator() {
  if (isShoved) return;
  // Set before the event, so a listener that calls ShowIndicator again returns at once.
  isShoved = true;
  Show.Invoke();
}

void CarryIndicator::HideIndicator() {
  if (!isShoved) return;
  isShoved = false;
  Hide.Invoke();
}

void CarryIndicator::Describe(engine::Schema<CarryIndicator>& indicator) {
  indicator.Base<CountSlider>()
      .Field("Show", &CarryIndicator::Show)
      .Field("Hide", &CarryIndicator::Hide)
      .Field("ShowTime", &CarryIndicator::ShowTime)
      .Operation("HiddenChangeValue", &CarryIndicator::HiddenChangeValue)
      .Operation("ShowIndicator", &CarryIndicator::ShowIndicator)
      .Operation("HideIndicator", &CarryIndicator::HideIndicator);
}

}  // namespace game
