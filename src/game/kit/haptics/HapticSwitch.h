#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class ImageView;
}

namespace game {

class HapticManager;

/// The settings button for vibrations: flips the run's haptic switch, stores it at once in the
/// shelter's file, and shows its "off" image while vibrations are off, also when the manager
/// changes or loads the switch by itself. Without a manager it does nothing and shows them on.
class HapticSwitch : public engine::Component {
 public:
  engine::Handle<engine::ImageView> OffImage;

  void SwitchOn_Off();
  /// Shows the image to match the manager's switch.
  void Refresh();

  void OnEnabled() override;

  static void Describe(engine::Schema<HapticSwitch>& haptic);

 private:
  engine::Handle<HapticManager> followed_;
};

}  // namespace game
