/*
 * Forwards each report of the hint interface to the analytics feature, unchanged and within the
 * same call. Nothing is stored or queued here: the mission, the scene, the currency names and the
 * income amounts are added by the feature. The order of income calls therefore matters, because
 * the feature works out amounts from balances.
 */
#pragma once

#include <string>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/hints/IHintAnalytics.h"

namespace game {

/// Serves the hint card's and hint reward's reports from the run's analytics feature.
class HintAnalytics : public IHintAnalytics {
 public:
  // Only a reference is kept, so the feature must outlive this object.
  explicit HintAnalytics(AnalyticsFeature& analytics) : analytics_(analytics) {}

  void LogUIInteraction(const std::string& name) override {
    analytics_.LogUIInteraction(std::string_view(name));
  }
  // All four arguments are strings, so a swapped pair would still compile; keep the order equal to
  // the feature's.
  void LogPopupAction(const std::string& popupName, const std::string& popupResult,
                      const std::string& entryPoint, const std::string& popupOpenType) override {
    analytics_.LogPopupAction(popupName, popupResult, entryPoint, popupOpenType);
  }
  // Call this after the money has been credited: the amount is the rise since the feature's last
  // look, and without a rise nothing is sent.
  void DetectMoneyIncome(const std::string& category, const std::string& source, const std::string& area,
                         int level) override {
    analytics_.DetectMoneyIncome(category, source, area, level);
  }
  void DetectCurrencyIncome(const std::string& category, const std::string& source, const std::string& area,
                            int level) override {
    analytics_.DetectCurrencyIncome(category, source, area, level);
  }
  void LogRvAvailable(const std::string& area, const std::string& location,
                      const std::string& locationDetailed) override {
    analytics_.LogRvAvailable(area, location, locationDetailed);
  }
  void LogRvClicked(const std::string& area, const std::string& location,
                    const std::string& locationDetailed) override {
    analytics_.LogRvClicked(area, location, locationDetailed);
  }
  void LogRvWatched(const std::string& area, const std::string& location,
                    const std::string& locationDetailed) override {
    analytics_.LogRvWatched(area, location, locationDetailed);
  }
  void LogRvFailed(const std::string& area, const std::string& location,
                   const std::string& locationDetailed) override {
    analytics_.LogRvFailed(area, location, locationDetailed);
  }

 private:
  AnalyticsFeature& analytics_;
};

}  // namespace game
