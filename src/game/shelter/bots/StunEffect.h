#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/kit/animation/AnimationData.h"

namespace game {

/// Stuns the bot it touches: the bot stands still under a recovery pad made from a template,
/// plays the stun look, and walks on when the pad fills.
class StunEffect : public engine::Component {
 public:
  /// Template of the recovery pad; a progress activator sits in its children.
  std::string StunActivator;
  std::vector<AnimationData> StunAnimation;
  std::vector<AnimationData> UnStunAnimation;

  /// Nothing happens for a bot that is already stunned, immune or still protected.
  void StunOther(engine::Transform* target);

  static void Describe(engine::Schema<StunEffect>& effect);
};

}  // namespace game
