#pragma once

#include <vector>

#include "game/framework/core/BaseController.h"

namespace game {

/// Shows one of several objects at a time (a daily task's claim, done and locked looks).
/// The state shown is found from which object is active, so an authored start state counts.
class UIStateController : public BaseController<BaseControllerConfig> {
 public:
  std::vector<engine::Handle<engine::Object>> states;
  int _currentIndex = -1;

  /// Hides the current state and shows `states[index]`; warns about an index outside the list.
  void SetState(int index);
  /// The first state whose own flag is active becomes current; unchanged when none is.
  void UpdateCurrent1Index();

  void OnCreated() override { UpdateCurrent1Index(); }
  static void Describe(engine::Schema<UIStateController>& controller);
};

}  // namespace game
