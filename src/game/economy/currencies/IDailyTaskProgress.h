#pragma once

#include <string_view>

namespace game {

/// What the economy needs of the daily tasks, which the meta-game keeps: progress on a task by
/// its id ("earn_money", "spend_money", "spend_diamonds", "room_upgrade") and unlocking a task.
/// Both do nothing when tasks are locked or the id is unknown; nothing is reported back.
class IDailyTaskProgress {
 public:
  virtual ~IDailyTaskProgress() = default;
  virtual void TryProgressTask(std::string_view taskId, int progressAmount) = 0;
  virtual void UnlockTask(std::string_view taskId) = 0;
};

}  // namespace game
