#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/framework/core/BaseController.h"

namespace game {

class DailyTaskFeature;

/// The daily tasks button on the shelter's screen: opens the task table, shows a mark when a
/// task has been finished since, and points at itself with a hand until the table was first
/// opened in this shelter.
class DailyTasksButtonController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::Button> dailyTasksButton;
  engine::Handle<engine::Object> exclamationMark;
  engine::Handle<engine::Object> tutorialHand;
  engine::Handle<engine::Object> tutorialBg;

  void OnStart() override;
  void OnDisabled() override;
  void OnClick();

  static void Describe(engine::Schema<DailyTasksButtonController>& button);

 private:
  void Show(engine::Handle<engine::Object>& shown, bool active);

  DailyTaskFeature* _dailyTaskFeature = nullptr;
  engine::Connection taskCompleted_;
  engine::Connection click_;
};

}  // namespace game
