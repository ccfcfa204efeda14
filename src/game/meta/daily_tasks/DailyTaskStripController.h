#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/framework/popups/UIItem.h"
#include "game/kit/formatting/UIStateController.h"
#include "game/meta/daily_tasks/TaskConfigData.h"

namespace game {

class DailyTaskFeature;

/// The looks of a task row.
enum class CurrentTaskState { InProgress = 0, Done = 1, Claimed = 2 };

/// One row of the task table: the task's text, its token reward and a bar of its progress. A
/// finished task offers its claim; a claimed one is dimmed and blue.
class DailyTaskStripController : public UIItem<CurrentTaskConfig> {
 public:
  engine::Handle<engine::Label> questTitle;
  engine::Handle<engine::Label> rewardAmount;
  engine::Handle<engine::Label> sliderText;
  engine::Handle<engine::Slider> rewardAmountSlider;
  engine::Handle<engine::Button> claimButton;
  engine::Handle<UIStateController> buttonStates;
  engine::Handle<engine::RectTransform> fillGreen;
  engine::Handle<engine::RectTransform> fillYellow;
  engine::Handle<engine::RectTransform> fillBlue;
  glm::vec4 inActiveColor{0.5f, 0.5f, 0.5f, 1.0f};

  void InjectData(CurrentTaskConfig data) override;
  /// Pays the row's task, once.
  void Claim();
  const CurrentTaskConfig& task() const { return task_; }

  static void Describe(engine::Schema<DailyTaskStripController>& strip);

 private:
  void SetFill(engine::Handle<engine::RectTransform>& fill);
  void ShowClaimed();

  DailyTaskFeature* _dailyTaskFeature = nullptr;
  CurrentTaskConfig task_;
  engine::Connection click_;
};

}  // namespace game
