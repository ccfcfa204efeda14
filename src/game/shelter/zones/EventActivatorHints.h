#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace game {

class EventActivator;

/// Beside a reception pad: shows the pad's slider while its zone can admit, a hint otherwise.
class EventActivatorHints : public engine::Component {
 public:
  engine::Handle<EventActivator> activator;
  engine::Handle<engine::Object> Hint;
  engine::Handle<engine::Object> Slider;
  engine::EventList<> OnHint;
  engine::EventList<> OnSlider;
  bool lastState = false;

  void OnCreated() override;
  void PhysicsStep(float dt);

  static void Describe(engine::Schema<EventActivatorHints>& hints);
};

}  // namespace game
