#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Announces that its object goes away: when the object is disabled, and again when it is
/// destroyed, `onDestroy` runs with the object; listeners added by code hear it once and are
/// then dropped. Zones use it to see a destroyed object leave.
class OnObjectDestroy : public engine::Component {
 public:
  engine::EventList<engine::Transform*> onDestroy;

  void OnDisabled() override { Announce(); }
  void OnDestroyed() override { Announce(); }

  static void Describe(engine::Schema<OnObjectDestroy>& component) {
    component.Base<engine::Component>().Field("onDestroy", &OnObjectDestroy::onDestroy);
  }

 private:
  void Announce() {
    onDestroy.Invoke(&transform());
    onDestroy.RemoveAllListeners();
  }
};

}  // namespace game
