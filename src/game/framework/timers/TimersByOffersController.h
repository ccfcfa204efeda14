#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/timers/TimerFeature.h"

namespace game {

/// One special offer whose countdown runs in the timer registry: the offer's id and the length
/// of one period in seconds.
struct OfferTimer {
  std::string offerId;
  float timerSeconds = 0;

  static void Describe(engine::Schema<OfferTimer>& offer) {
    offer.Field("offerId", &OfferTimer::offerId).Field("timerSeconds", &OfferTimer::timerSeconds);
  }
};

/// Registers and starts the countdown of each listed special offer, when its object is created
/// or after a delay that the scene asks for. An offer whose timer already exists keeps it.
class TimersByOffersController : public BaseController<BaseControllerConfig> {
 public:
  std::vector<OfferTimer> offersUninstantiated;
  bool isInstantiateOnAwake = true;
  TimerFeature* _timerFeature = nullptr;

  static void Describe(engine::Schema<TimersByOffersController>& controller) {
    controller.Base<BaseController<BaseControllerConfig>>()
        .Field("offersUninstantiated", &TimersByOffersController::offersUninstantiated)
        .Field("isInstantiateOnAwake", &TimersByOffersController::isInstantiateOnAwake)
        .Service(&TimersByOffersController::_timerFeature);
    controller.Operation("InstantiateTimersAfterDelay", &TimersByOffersController::StartTimersAfterDelay)
        .Operation("InstantiateTimers", &TimersByOffersController::InstantiateTimers);
  }

  void OnCreated() override;
  void InstantiateTimers();
  /// Runs `InstantiateTimers` after `delay` seconds of game time.
  engine::Task InstantiateTimersAfterDelay(float delay);

 private:
  void StartTimersAfterDelay(float delay) { static_cast<void>(InstantiateTimersAfterDelay(delay)); }
};

}  // namespace game
