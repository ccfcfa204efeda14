#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades and switches off a whole branch of interface at once: `alpha` multiplies down the tree
/// with any groups above; without `interactable` nothing under it reacts to the pointer (but it
/// still catches it); without `blocksRaycasts` the pointer passes through it to what is beneath.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(Schema<CanvasGroup>& group) {
    group.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
};

}  // namespace engine
