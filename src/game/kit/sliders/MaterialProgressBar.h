#pragma once

#include "engine/async/TweenHandle.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "game/kit/activators/DirectedProgressActivator.h"
#include "game/kit/activators/ProgressActivator.h"

namespace game {

/// Shows a progress pad's fullness as the fill of a renderer: the pad's surface tints from its
/// front edge as it fills, gliding to each new count. The pad is a plain one (`activator`) or
/// one that passes on who stood on it (`directedActivator`: reception and clearing pads).
/// Removes itself when created without a pad or renderer; a pad with a maximum of 0 shows empty.
class MaterialProgressBar : public engine::Component {
 public:
  engine::Handle<ProgressActivator> activator;
  engine::Handle<DirectedProgressActivator> directedActivator;
  engine::Handle<engine::MeshRenderer> sliderSprite;

  virtual void Add();
  virtual void ResetFill() { SetFill(0); }
  /// Count over maximum; 0 for a maximum of 0.
  float CalculateTargetValue() const;
  /// Writes `value` within [0, 1] as the fill.
  void SetFill(float value);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(engine::Schema<MaterialProgressBar>& bar);

 private:
  /// The count of whichever pad is shown.
  ProgressCount* Pad() const;

  engine::TweenHandle tween_;
  engine::Connection added_;
  engine::Connection reset_;
  bool connected_ = false;
};

}  // namespace game
