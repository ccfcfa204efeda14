/*
 * Sends scripted progression events once per saved step. Activation reads the stored flag, stops
 * if it is set, and otherwise reports through the publisher, sets the flag and saves it. Both
 * kinds of step share that loading, saving and reporting, and differ in the level and the events
 * they send.
 */
#include "game/economy/missions/AnalitycsMission.h"

#include "game/framework/save/ISaveFeature.h"

namespace game {

using engine::ProgressionLevel;
using engine::ProgressionStatus;

void AnalitycsProgressStep::Describe(engine::Schema<AnalitycsProgressStep>& step) {
  step.Base<Save_LoadBase>()
      .Field("isOpend", &AnalitycsProgressStep::isOpend)
      .Field("index", &AnalitycsProgressStep::index)
      .Field("EventName", &AnalitycsProgressStep::EventName)
      .Field("LastEvent", &AnalitycsProgressStep::LastEvent)
      .Service(&AnalitycsProgressStep::_saveFeature)
      .Service(&AnalitycsProgressStep::_publisher);
}

void AnalitycsProgressStep::Load() {
  if (_saveFeature == nullptr) return;
  // With no stored flag, the value the component holds now becomes the stored one.
  if (!_saveFeature->IsKeyPresent(OpenedKey(), SaveFileVariant::FlopHouseSpecific)) {
    Save();
    return;
  }
  isOpend = _saveFeature->Load<bool>(OpenedKey(), isOpend, SaveFileVariant::FlopHouseSpecific);
}

void AnalitycsProgressStep::Save() {
  if (_saveFeature != nullptr) _saveFeature->Save(isOpend, OpenedKey(), SaveFileVariant::FlopHouseSpecific);
}

void AnalitycsProgressStep::Report(ProgressionLevel level, ProgressionStatus status, int id,
                                   engine::AnalyticsParameters parameters) {
  if (_publisher == nullptr) return;
  engine::ProgressionEvent event{level, status, id, {}, std::move(parameters)};
  // The event takes its name from the first parameter when that is text, so the order of
  // parameters matters; an empty list leaves the name empty.
  if (!event.parameters.empty()) {
    if (const auto* text = std::get_if<std::string>(&event.parameters.front().value)) event.name = *text;
  }
  _publisher->LogProgression(event);
}

void AnalitycsMission::Describe(engine::Schema<AnalitycsMission>& mission) {
  mission.Base<AnalitycsProgressStep>().Operation("Activate", &AnalitycsMission::Activate);
}

void AnalitycsMission::Activate() {
  Load();
  if (isOpend) return;
  // Index 3 first sends "Area 2- Completed!" under id 0, then starts mission 3; index 1 has no
  // area before it to close.
  if (index > 1) {
    Report(ProgressionLevel::Mission, ProgressionStatus::Completed, 0,
           {{"missionName", "Area " + std::to_string(index - 1) + "- Completed!"}});
  }
  Report(ProgressionLevel::Mission, ProgressionStatus::Started, index, {{"missionName", EventName}});
  if (LastEvent) {
    Report(ProgressionLevel::Mission, ProgressionStatus::Completed, 0,
           {{"missionName", EventName + "- Completed!"}});
  }
  isOpend = true;
  // Must follow the flag change: the next activation loads first, and would otherwise read the old
  // false back and send everything again.
  Save();
}

void AnalitycsMiniLevel::Describe(engine::Schema<AnalitycsMiniLevel>& level) {
  level.Base<AnalitycsProgressStep>().Operation("Activate", &AnalitycsMiniLevel::Activate);
}

void AnalitycsMiniLevel::Activate() {
  Load();
  if (isOpend) return;
  if (index > 1) Report(ProgressionLevel::SubMission, ProgressionStatus::Completed, 0, {});
  Report(ProgressionLevel::SubMission, ProgressionStatus::Started, index, {{"miniMissionName", EventName}});
  if (!LastEvent) Report(ProgressionLevel::SubMission, ProgressionStatus::Completed, 0, {});
  isOpend = true;
  Save();
}

}  // namespace game
