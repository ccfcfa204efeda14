#pragma once

#include "engine/scene/EventList.h"
#include "engine/scene/References.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A switch that flips on each click, showing `checkmark` while on, and raises
/// `onValueChanged` whenever its state really changes, by the player or by code.
class Toggle : public Selectable {
 public:
  bool isOn = false;
  Handle<Object> checkmark;
  EventList<bool> onValueChanged;

  static void Describe(Schema<Toggle>& toggle);

  void SetIsOn(bool on);
  /// Sets the state without raising the change.
  void SetIsOnWithoutNotify(bool on);

  void OnCreated() override { Show(); }
  void PointerReleased(glm::vec2 point, bool over) override;

 private:
  void Show();
};

}  // namespace engine
