#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/kit/formatting/UIStateController.h"

namespace game {

class DailyTaskFeature;

/// The looks of the table's bonus button.
enum class HardCurrencyRewardButtonState { Active = 0, Inactive = 1 };

/// The daily task table: one row per task of the set, the time left until the next set, a
/// place per task that is marked when the task is finished, and the gem bonus, claimable once every task is
/// finished. It follows a new set drawn while it is open.
class DailyTaskTableController : public BasePopupController<NoPopupModel> {
 public:
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Button> claimHardCurrencyButton;
  /// The rows' parent; its first child is the hidden row template.
  engine::Handle<engine::Transform> questContainer;
  engine::Handle<engine::Label> timerText;
  std::vector<engine::Handle<engine::Object>> checkpoints;
  /// The place of each marker, in the same order: one is shown for each task of the set, so the
  /// player sees how many there are to finish.
  std::vector<engine::Handle<engine::Object>> checkpointSlots;
  engine::Handle<engine::Label> tasksCompletedText;
  engine::Handle<engine::Label> hardCurrencyRewardText;
  engine::Handle<UIStateController> claimButtonStates;

  void Frame(float deltaTime);
  void Close();
  /// Pays the bonus and dims its button.
  void ClaimBonus();
  /// Redraws the counts, markers, bonus state and rows from the feature's set.
  void Refresh();

  /// "hh:mm:ss", the hours not wrapped at a day.
  static std::string TimerText(engine::Ticks left);

  static void Describe(engine::Schema<DailyTaskTableController>& table);

 protected:
  void OnInitialize() override;
  void ConfigureHide() override;

 private:
  void UpdateBonusState();

  DailyTaskFeature* _dailyTaskFeature = nullptr;
  engine::Connection regenerated_;
};

}  // namespace game
