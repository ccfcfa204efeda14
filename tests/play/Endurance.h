#pragma once

// What the endurance runs share: their size, read from the environment so that CI runs them
// briefly and a developer once at full size; the shelters the content ships; and what the
// player can still do on the screen.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Hands.h"
#include "autoplay/Planner.h"
#include "autoplay/Situation.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/kit/movement/Player.h"
#include "support/GameRun.h"

namespace endurance {

/// The number in the environment variable `name`, or `fallback` when it is unset or not a
/// positive number.
inline double Size(const char* name, double fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr) return fallback;
  char* end = nullptr;
  double value = std::strtod(text, &end);
  return end != text && value > 0 ? value : fallback;
}

/// Every scene of the build after the boot scene: the shelters the player can be in.
inline std::vector<std::string> Shelters(const engine::World& world) {
  return {world.buildList.begin() + (world.buildList.empty() ? 0 : 1), world.buildList.end()};
}

/// Plays as the autoplayer does, frame by frame, for a while: its goals decide, its hands act.
/// Unlike a whole autoplayer run it does not end the game when the time is up.
class GoodPlayer {
 public:
  explicit GoodPlayer(support::GameRun& run) : run_(run), hands_(run) {}

  void Play(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      hands_.NextFrame();
      // A finger held through a shelter change does not steer the new player: lift it first.
      if (run_.world->activeScene().name() != scene_) {
        scene_ = run_.world->activeScene().name();
        lifted_ = 15;
      }
      if (lifted_ > 0) {
        --lifted_;
        hands_.Stick({0, 0});
      } else {
        // Its clock counts frames, as the autoplayer's does: a window that stops game time
        // must not stop the player who is to close it.
        autoplay::Situation now{*run_.world, game::Player::GetTransform(*run_.world),
                                static_cast<double>(frames_++) / 60, memory_};
        planner_.Decide(now, hands_);
      }
      run_.StepFrames(1);
    }
    hands_.NextFrame();
    hands_.Stick({0, 0});
  }

 private:
  support::GameRun& run_;
  autoplay::Hands hands_;
  autoplay::Planner planner_ = autoplay::Planner::Standard();
  autoplay::Memory memory_;
  std::string scene_;
  int lifted_ = 0;
  int64_t frames_ = 0;
};

/// Where the player can tap a button: every shown, interactable button whose middle is on the
/// screen and not hidden under another piece of the interface.
inline std::vector<engine::Vec2> TappableButtons(engine::World& world) {
  auto& ui = world.GetSystem<engine::UiSystem>();
  std::vector<engine::Vec2> points;
  for (engine::Button* button : world.FindAll<engine::Button>()) {
    if (!button->interactable || !button->enabled()) continue;
    std::optional<engine::Vec2> pixel = autoplay::TapPoint(world, button->object());
    if (!pixel || pixel->x < 0 || pixel->y < 0 || pixel->x > support::GameRun::kScreen.x ||
        pixel->y > support::GameRun::kScreen.y)
      continue;
    engine::Object* top = ui.HitTest(*pixel);
    for (engine::Transform* at = top != nullptr ? &top->transform() : nullptr; at != nullptr;
         at = at->parent()) {
      if (&at->object() == &button->object()) {
        points.push_back(*pixel);
        break;
      }
    }
  }
  return points;
}

/// Whether the interface covers the whole screen: every point of a grid over it lands on a
/// piece of the interface, so that no tap reaches the game below.
inline bool Covered(engine::World& world) {
  auto& ui = world.GetSystem<engine::UiSystem>();
  constexpr int kColumns = 6;
  constexpr int kRows = 10;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      engine::Vec2 pixel{(column + 0.5f) / kColumns * support::GameRun::kScreen.x,
                         (row + 0.5f) / kRows * support::GameRun::kScreen.y};
      if (ui.HitTest(pixel) == nullptr) return false;
    }
  }
  return true;
}

}  // namespace endurance
