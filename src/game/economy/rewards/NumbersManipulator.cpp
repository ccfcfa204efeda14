/*
 * Scales a stored number whenever it is read and hands the result to event lists. The stored
 * number itself is never changed by reading, so repeated reads do not compound the multipliers.
 */
#include "game/economy/rewards/NumbersManipulator.h"

#include "engine/core/Numbers.h"

namespace game {

float NumbersManipulator::Number() const {
  // A number of 10 with multiplier 1.5 gives 15; a configuration with `beggarMultiplier` 2 makes
  // it 30. A missing configuration leaves the 15.
  float value = number * multiplier;
  return config ? value * config->beggarMultiplier : value;
}

int NumbersManipulator::GetNumberInt() const { return engine::SaturatingCast<int>(Number()); }

void NumbersManipulator::GetNumberEvent() {
  // The whole number goes out first. `Number()` is read again for the second list, so a handler of
  // the first that changes the number also changes the fraction sent.
  OnGetNumberInt.Invoke(GetNumberInt());
  OnGetNumberFloat.Invoke(Number());
}

// `AddNumber` is registered once for each overload; the casts select which one is meant.
void NumbersManipulator::Describe(engine::Schema<NumbersManipulator>& manipulator) {
  manipulator.Base<BaseController<NumbersManipulatorConfig>>()
      .Field("number", &NumbersManipulator::number)
      .Field("multiplier", &NumbersManipulator::multiplier)
      .Field("OnGetNumberInt", &NumbersManipulator::OnGetNumberInt)
      .Field("OnGetNumberFloat", &NumbersManipulator::OnGetNumberFloat)
      .Operation("GetNumberInt", &NumbersManipulator::GetNumberInt)
      .Operation("GetNumberFloat", &NumbersManipulator::GetNumberFloat)
      .Operation("GetNumberEvent", &NumbersManipulator::GetNumberEvent)
      .Operation("SetNumberInt", &NumbersManipulator::SetNumberInt)
      .Operation("SetNumberFloat", &NumbersManipulator::SetNumberFloat)
      .Operation("SetMultiplier", &NumbersManipulator::SetMultiplier)
      .Operation("AddNumber", static_cast<void (NumbersManipulator::*)(int)>(&NumbersManipulator::AddNumber))
      .Operation("AddNumber",
                 static_cast<void (NumbersManipulator::*)(float)>(&NumbersManipulator::AddNumber));
}

}  // namespace game
