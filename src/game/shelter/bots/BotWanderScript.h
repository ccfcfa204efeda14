#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class BotNavigation;

/// How a wanderer picks its next point.
enum class WanderType { inOrder, Random };
constexpr auto EnumNames(WanderType) { return std::array<std::string_view, 2>{"inOrder", "Random"}; }

/// Walks a bot from point to point of a list, pausing 2 s at each, until it is stopped. The
/// first walk goes to the point after the first one.
class BotWanderScript : public engine::Component {
 public:
  static constexpr double PauseSeconds = 2;

  engine::Handle<BotNavigation> navigator;
  std::vector<engine::Handle<engine::Transform>> points;
  int index = 0;
  WanderType wanderType = WanderType::inOrder;
  bool isWandering = false;

  void StartWander(std::vector<engine::Handle<engine::Transform>> newPoints, WanderType type);
  /// Starts wandering over the authored points.
  void StartAuthoredWander() { StartWander(points, wanderType); }
  void StopWander();

  static void Describe(engine::Schema<BotWanderScript>& wander);

 private:
  void GoToNextPoint();
  int NextIndex();
};

}  // namespace game
