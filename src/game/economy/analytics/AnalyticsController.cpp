/*
 * Passes two named scene operations on to the analytics feature. Describe registers the names and
 * requests the feature as a service; while that pointer is null both operations do nothing, so
 * scene wiring may fire them without checking first.
 */
#include "game/economy/analytics/AnalyticsController.h"

#include "game/economy/analytics/AnalyticsFeature.h"

namespace game {

void AnalyticsController::Describe(engine::Schema<AnalyticsController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>().Service(&AnalyticsController::_analyticsFeature);
  controller.Operation("ActivateRecyclerBoost", &AnalyticsController::ActivateRecyclerBoost)
      .Operation("CheckIfPlayRecycler", &AnalyticsController::CheckIfPlayRecycler);
}

void AnalyticsController::ActivateRecyclerBoost() {
  if (_analyticsFeature != nullptr) _analyticsFeature->ActivateRecyclerBoost();
}

void AnalyticsController::CheckIfPlayRecycler() {
  if (_analyticsFeature != nullptr) _analyticsFeature->CheckIfPlayRecycler();
}

}  // namespace game
