#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Base of the two batching switches: each gives the mesh renderer of its own object an empty
/// set of per-renderer overrides, so that the renderer is drawn with its material as authored
/// and joins the draws of equal materials. The engine keeps per-renderer values (tint, fill) on
/// the renderer itself and already draws equal materials together, so giving the empty set
/// changes nothing drawn; a missing renderer is worth a warning, as it is an authoring slip.
class EmptyPropertyBlock : public engine::Component {
 public:
  /// True once the renderer of the object was given its empty set.
  bool applied() const { return applied_; }
  static void Describe(engine::Schema<EmptyPropertyBlock>& block) { block.Base<engine::Component>(); }

 protected:
  void Apply(const char* who);

 private:
  bool applied_ = false;
};

/// Gives its renderer the empty override set when its object starts, before the first frame.
class DynamicBatching : public EmptyPropertyBlock {
 public:
  void OnStart() override { Apply("DynamicBatching"); }
  static void Describe(engine::Schema<DynamicBatching>& batching) { batching.Base<EmptyPropertyBlock>(); }
};

/// Gives its renderer the empty override set as soon as it is created.
class GPU_Inctancing_Activator : public EmptyPropertyBlock {
 public:
  void OnCreated() override { Apply("GPU_Inctancing_Activator"); }
  static void Describe(engine::Schema<GPU_Inctancing_Activator>& activator) {
    activator.Base<EmptyPropertyBlock>();
  }
};

}  // namespace game
