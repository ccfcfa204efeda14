#pragma once

#include <string_view>

namespace game {

/// What a shelter change reports to analytics: where the player goes and where they come from.
/// The analytics feature serves it once it exists; until then the change goes unreported.
class ISceneTransitionAnalytics {
 public:
  virtual ~ISceneTransitionAnalytics() = default;
  virtual void LogMissionTransaction(std::string_view destinationScene, std::string_view currentScene) = 0;
};

}  // namespace game
