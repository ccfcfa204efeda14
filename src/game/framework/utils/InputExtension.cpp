/*
 * Scans the current touches and stops at the first one in its Began phase; with no touches the
 * answer is false.
 */
#include "game/framework/utils/InputExtension.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game {

bool InputExtension::HasAnyInputBegan(engine::Input& input) {
  const auto& touches = input.touches();
  return std::any_of(touches.begin(), touches.end(),
                     [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; });
}

}  // namespace game
