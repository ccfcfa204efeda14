#pragma once

#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// The recycle room's numbers: how much trash a hobo leaves, how many layers the room's stacks
/// grow by, how many items make a box, and the belt's timings with and without the boost.
/// Everything is authored; the defaults of 0 are placeholders.
class RecyclerGeneralConfig : public BaseControllerConfig {
 public:
  int TrashCountGivenByHobo = 0;
  int ReceptionTableStackCapacity = 0;
  int RecyclerInputStackCapacity = 0;
  int RecyclerOutputStackCapacity = 0;
  int SaveTableStackCapacity = 0;
  int TrashCountNeededToRecycle = 0;
  int TrashCountNeededToRecycleWithBoost = 0;
  float RecyclerConveyorMovingTime = 0;
  float RecyclerConveyorMovingTimeWithBoost = 0;
  float RecyclerConveyorInputDelayTime = 0;
  float RecyclerConveyorInputDelayWithBoost = 0;

  static void Describe(engine::Schema<RecyclerGeneralConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("TrashCountGivenByHobo", &RecyclerGeneralConfig::TrashCountGivenByHobo)
        .Field("ReceptionTableStackCapacity", &RecyclerGeneralConfig::ReceptionTableStackCapacity)
        .Field("RecyclerInputStackCapacity", &RecyclerGeneralConfig::RecyclerInputStackCapacity)
        .Field("RecyclerOutputStackCapacity", &RecyclerGeneralConfig::RecyclerOutputStackCapacity)
        .Field("SaveTableStackCapacity", &RecyclerGeneralConfig::SaveTableStackCapacity)
        .Field("TrashCountNeededToRecycle", &RecyclerGeneralConfig::TrashCountNeededToRecycle)
        .Field("TrashCountNeededToRecycleWithBoost",
               &RecyclerGeneralConfig::TrashCountNeededToRecycleWithBoost)
        .Field("RecyclerConveyorMovingTime", &RecyclerGeneralConfig::RecyclerConveyorMovingTime)
        .Field("RecyclerConveyorMovingTimeWithBoost",
               &RecyclerGeneralConfig::RecyclerConveyorMovingTimeWithBoost)
        .Field("RecyclerConveyorInputDelayTime", &RecyclerGeneralConfig::RecyclerConveyorInputDelayTime)
        .Field("RecyclerConveyorInputDelayWithBoost",
               &RecyclerGeneralConfig::RecyclerConveyorInputDelayWithBoost);
  }
};

}  // namespace game
