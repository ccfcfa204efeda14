/*
 * Turns the configured offer list into running countdowns in the timer registry, either on
 * creation or when an operation asks for it.
 */
#include "game/framework/timers/TimersByOffersController.h"

#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/TimerFeature.h"

namespace game {

void TimersByOffersController::OnCreated() {
  if (isInstantiateOnAwake) InstantiateTimers();
}

void TimersByOffersController::InstantiateTimers() {
  if (_timerFeature == nullptr) {
    engine::Log::Error("[TimersByOffersController] No timer registry for the offer timers");
    return;
  }
  // Can be repeated: a taken id is not added again, and a special offer timer that is already
  // running ignores the start.
  for (const OfferTimer& offer : offersUninstantiated) {
    _timerFeature->AddTimer(TimerType::SpecialOffer, offer.offerId, offer.timerSeconds);
    _timerFeature->StartTimer(offer.offerId);
  }
}

engine::Task TimersByOffersController::InstantiateTimersAfterDelay(float delay) {
  co_await engine::GameSeconds(delay);
  InstantiateTimers();
}

}  // namespace game
