/*
 * Declares the calls through which hint code reports interactions, popup results, income and the
 * Rv steps, without depending on the class that records them. It keeps no state, and an
 * implementer must supply every reporting call.
 */
#pragma once

#include <string>

namespace game {

/// What the hint card and its reward popup report.
class IHintAnalytics {
 public:
  virtual ~IHintAnalytics() = default;
  virtual void LogUIInteraction(const std::string& name) = 0;
  virtual void LogPopupAction(const std::string& popupName, const std::string& popupResult,
                              const std::string& entryPoint, const std::string& popupOpenType) = 0;
  // No amount is passed here or in the currency call below, so an implementation must find the sum
  // itself.
  virtual void DetectMoneyIncome(const std::string& category, const std::string& source, const std::string& area,
                                 int level) = 0;
  virtual void DetectCurrencyIncome(const std::string& category, const std::string& source,
                                    const std::string& area, int level) = 0;
  // The four Rv calls take the same three strings, so the steps of one offer can be matched.
  virtual void LogRvAvailable(const std::string& area, const std::string& location,
                              const std::string& locationDetailed) = 0;
  virtual void LogRvClicked(const std::string& area, const std::string& location,
                            const std::string& locationDetailed) = 0;
  virtual void LogRvWatched(const std::string& area, const std::string& location,
                            const std::string& locationDetailed) = 0;
  virtual void LogRvFailed(const std::string& area, const std::string& location,
                           const std::string& locationDetailed) = 0;
};

}  // namespace game
