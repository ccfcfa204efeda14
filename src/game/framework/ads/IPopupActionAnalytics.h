#pragma once

#include <string>

namespace game {

/// What the idle warning reports to analytics: an action taken on a popup. The analytics
/// feature serves it once it exists; until then nothing is bound and nothing is reported.
class IPopupActionAnalytics {
 public:
  virtual ~IPopupActionAnalytics() = default;
  virtual void LogPopupAction(const std::string& popupName, const std::string& result,
                              const std::string& entryPoint, const std::string& openType) = 0;
};

}  // namespace game
