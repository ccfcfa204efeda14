/*
 * Turns two events of the truck orders into analytics reports. OnStart finds the order provider on
 * the progress pad's object and listens to it; OrderSetUp then stores the box count and opens the
 * order for an end report, which OrderCompleted sends and closes. The end report reuses the stored
 * count.
 */
#include "game/shelter/recycler/TruckAnalytics.h"

#include <algorithm>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/money_stacks/MoneyStack.h"
#include "game/kit/activators/ProgressActivator.h"
#include "game/shelter/recycler/NumberGroupSetupProvider.h"

namespace game {

void TruckAnalytics::OnStart() {
  ProgressActivator* pad = BoxProgressActivator.Get();
  provider = pad != nullptr ? pad->object().GetComponent<NumberGroupSetupProvider>() : nullptr;
  NumberGroupSetupProvider* orders = provider.Get();
  // Without a pad or a provider on it nothing is connected, and no order is reported.
  if (orders == nullptr) return;
  setUp_ = orders->AfterSetup.AddListener(engine::Handle<engine::Thing>(this), [this](int) { OrderSetUp(); });
  completed_ =
      orders->OnOrderCompleted.AddListener(engine::Handle<engine::Thing>(this), [this] { OrderCompleted(); });
}

// The provider may outlive this component, so both listeners, which capture it, are taken off.
void TruckAnalytics::OnDestroyed() {
  if (NumberGroupSetupProvider* orders = provider.Get()) {
    orders->AfterSetup.RemoveListener(setUp_);
    orders->OnOrderCompleted.RemoveListener(completed_);
  }
}

// Handles whose object is gone or inactive in the hierarchy are not counted.
int TruckAnalytics::ActiveRecyclers() const {
  return static_cast<int>(
      std::count_if(Recyclers.begin(), Recyclers.end(), [](const engine::Handle<engine::Object>& held) {
        const engine::Object* recycler = held.Get();
        return recycler != nullptr && recycler->activeInHierarchy();
      }));
}

void TruckAnalytics::OrderSetUp() {
  NumberGroupSetupProvider* orders = provider.Get();
  if (orders == nullptr) return;
  lastBoxAmount = orders->BoxesAmount();
  // An order without boxes reports no start and leaves the flag alone, so after an order that was
  // already closed its completion stays silent too.
  if (lastBoxAmount == 0) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectRecycleEventStarted(lastBoxAmount, ActiveRecyclers());
  isSentEndEvent = false;
}

void TruckAnalytics::OrderCompleted() {
  if (isSentEndEvent) return;
  // The member MoneyStack hides the class of that name here, hence the qualified type.
  const game::MoneyStack* stack = MoneyStack.Get();
  // A spawn amount of 12 is reported as 1200, and a missing stack as 0.
  const int reward = stack != nullptr ? stack->GetSpawnAmount() * 100 : 0;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->DetectRecycleEventEnded(lastBoxAmount, reward, "soft", ActiveRecyclers());
  isSentEndEvent = true;
}

void TruckAnalytics::Describe(engine::Schema<TruckAnalytics>& analytics) {
  analytics.Base<engine::Component>()
      .Field("BoxProgressActivator", &TruckAnalytics::BoxProgressActivator)
      .Field("MoneyStack", &TruckAnalytics::MoneyStack)
      .Field("Recyclers", &TruckAnalytics::Recyclers)
      .Field("lastBoxAmount", &TruckAnalytics::lastBoxAmount)
      .Field("isSentEndEvent", &TruckAnalytics::isSentEndEvent)
      .Service(&TruckAnalytics::_analyticsFeature);
}

}  // namespace game
