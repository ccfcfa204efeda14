#pragma once

#include "engine/scene/Component.h"
#include "game/shelter/bots/BotNavigation.h"

namespace game {

/// Marks the shelter's exit: bots that leave walk here and are destroyed on arrival.
class ExitPoint : public engine::Component {
 public:
  void OnCreated() override { BotNavigation::AddExitPoint(transform()); }

  static void Describe(engine::Schema<ExitPoint>& exit) { exit.Base<engine::Component>(); }
};

}  // namespace game
