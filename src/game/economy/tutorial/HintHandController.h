#pragma once

#include "engine/async/Sequence.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace game {

/// A pointing hand on a tutorial overlay: it swings back and forth for ever, on real time, so
/// it goes on while the game is paused. It starts when the hand starts or is enabled and stops
/// when it is disabled.
class HintHandController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::RectTransform> targetRect;
  engine::Sequence activeSequence;

  void AnimateUI();
  void StopAnimation();

  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

  static void Describe(engine::Schema<HintHandController>& hand);
};

}  // namespace game
