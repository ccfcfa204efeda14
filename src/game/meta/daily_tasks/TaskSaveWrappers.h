#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/meta/daily_tasks/TaskConfigData.h"

namespace game {

/// The saved form of the day's task set: compact JSON `{"tasks": [...]}`, one object per task in
/// set order with its members in a fixed order.
struct TaskSaveWrapper {
  std::vector<CurrentTaskConfig> tasks;

  std::string ToJson() const;
  /// None when the text is no such object or a task lacks a member or has one of the wrong kind.
  static std::optional<TaskSaveWrapper> FromJson(std::string_view text);
};

/// The saved form of the unlocked task ids: compact JSON `{"taskIds": ["...", ...]}`.
struct UnlockedTaskWrapper {
  std::vector<std::string> taskIds;

  std::string ToJson() const;
  /// None when the text is no such object or an id is not a string.
  static std::optional<UnlockedTaskWrapper> FromJson(std::string_view text);
};

}  // namespace game
