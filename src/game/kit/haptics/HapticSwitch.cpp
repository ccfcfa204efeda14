/*
 * Connects a settings button to the world's HapticManager. OnEnabled subscribes to the manager's
 * two event lists, and each raise runs Refresh, which sets the off image from the manager's state.
 */
#include "game/kit/haptics/HapticSwitch.h"

#include "engine/ui/ImageView.h"
#include "game/kit/haptics/HapticManager.h"

namespace game {

void HapticSwitch::OnEnabled() {
  HapticManager* manager = HapticManager::Instance(world());
  // The handle remembers which manager is already followed, so enabling again adds no second pair
  // of listeners, while a new manager is subscribed to.
  if (manager != nullptr && followed_.Get() != manager) {
    followed_ = engine::Handle<HapticManager>(manager);
    engine::Handle<engine::Thing> self(this);
    manager->HapticOn.AddListener(self, [this] { Refresh(); });
    manager->HapticOff.AddListener(self, [this] { Refresh(); });
  }
  Refresh();
}

void HapticSwitch::SwitchOn_Off() {
  HapticManager* manager = HapticManager::Instance(world());
  if (manager == nullptr) return;
  manager->SwitchOn_Off();
  manager->Save();
  // Needed when the manager appeared after OnEnabled: no listener is attached then, so the flip
  // alone would not update the image.
  Refresh();
}

void HapticSwitch::Refresh() {
  HapticManager* manager = HapticManager::Instance(world());
  bool on = manager == nullptr || manager->IsHapticOn();
  if (engine::ImageView* image = OffImage.Get()) image->object().SetActive(!on);
}

void HapticSwitch::Describe(engine::Schema<HapticSwitch>& haptic) {
  haptic.Base<engine::Component>()
      .Field("OffImage", &HapticSwitch::OffImage)
      .Operation("SwitchOn_Off", &HapticSwitch::SwitchOn_Off)
      .Operation("Refresh", &HapticSwitch::Refresh);
}

}  // namespace game
