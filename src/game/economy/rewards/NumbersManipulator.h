#pragma once

#include "engine/scene/EventList.h"
#include "game/framework/core/BaseController.h"

namespace game {

/// Scales the numbers of a `NumbersManipulator` for the beggars of a shelter.
class NumbersManipulatorConfig : public BaseControllerConfig {
 public:
  float beggarMultiplier = 1;

  static void Describe(engine::Schema<NumbersManipulatorConfig>& config) {
    config.Base<BaseControllerConfig>().Field("beggarMultiplier",
                                              &NumbersManipulatorConfig::beggarMultiplier);
  }
};

/// A number for scene wiring: set or added to by events, read times `multiplier` (and the
/// configuration's multiplier when one is set), and handed on as a whole number and as a
/// fraction.
class NumbersManipulator : public BaseController<NumbersManipulatorConfig> {
 public:
  float number = 0;
  float multiplier = 1;
  engine::EventList<int> OnGetNumberInt;
  engine::EventList<float> OnGetNumberFloat;

  float Number() const;
  void SetNumber(float value) { number = value; }
  /// The number cut towards zero.
  int GetNumberInt() const;
  float GetNumberFloat() const { return Number(); }
  void GetNumberEvent();
  void SetNumberInt(int value) { number = static_cast<float>(value); }
  void SetNumberFloat(float value) { number = value; }
  void SetMultiplier(float value) { multiplier = value; }
  void AddNumber(int value) { number += static_cast<float>(value); }
  void AddNumber(float value) { number += value; }

  static void Describe(engine::Schema<NumbersManipulator>& manipulator);
};

}  // namespace game
