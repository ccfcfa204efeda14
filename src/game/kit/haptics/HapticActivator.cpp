/*
 * Forwards vibration requests from a scene component to the world's HapticManager. A request
 * method looks the manager up through Manager(), calls the method of the same name on it, and does
 * nothing when the lookup gives nullptr. The component holds no state, so whether a buzz is played
 * is decided by the manager's switch and checks.
 */
#include "game/kit/haptics/HapticActivator.h"

#include "game/kit/haptics/HapticManager.h"

namespace game {

// Looked up for each request instead of being cached, so a manager made after this component is
// found and one that has gone is not called.
HapticManager* HapticActivator::Manager() const { return HapticManager::Instance(world()); }

void HapticActivator::Haptic_Selection() {
  if (HapticManager* manager = Manager()) manager->Haptic_Selection();
}
void HapticActivator::Haptic_Success() {
  if (HapticManager* manager = Manager()) manager->Haptic_Success();
}
void HapticActivator::Haptic_Warning() {
  if (HapticManager* manager = Manager()) manager->Haptic_Warning();
}
void HapticActivator::Haptic_Failure() {
  if (HapticManager* manager = Manager()) manager->Haptic_Failure();
}
void HapticActivator::Haptic_Rigid() {
  if (HapticManager* manager = Manager()) manager->Haptic_Rigid();
}
void HapticActivator::Haptic_Soft() {
  if (HapticManager* manager = Manager()) manager->Haptic_Soft();
}
void HapticActivator::Haptic_Light() {
  if (HapticManager* manager = Manager()) manager->Haptic_Light();
}
void HapticActivator::Haptic_Medium() {
  if (HapticManager* manager = Manager()) manager->Haptic_Medium();
}
void HapticActivator::Haptic_Heavy() {
  if (HapticManager* manager = Manager()) manager->Haptic_Heavy();
}
// Unlike its neighbours this one plays nothing at once: the manager only sets a flag, and its
// Frame turns that into at most one light buzz per tick.
void HapticActivator::Haptic_repetitive_Light() {
  if (HapticManager* manager = Manager()) manager->Haptic_repetitive_Light();
}

void HapticActivator::Describe(engine::Schema<HapticActivator>& activator) {
  activator.Base<engine::Component>()
      .Operation("Haptic_Selection", &HapticActivator::Haptic_Selection)
      .Operation("Haptic_Success", &HapticActivator::Haptic_Success)
      .Operation("Haptic_Warning", &HapticActivator::Haptic_Warning)
      .Operation("Haptic_Failure", &HapticActivator::Haptic_Failure)
      .Operation("Haptic_Rigid", &HapticActivator::Haptic_Rigid)
      .Operation("Haptic_Soft", &HapticActivator::Haptic_Soft)
      .Operation("Haptic_Light", &HapticActivator::Haptic_Light)
      .Operation("Haptic_Medium", &HapticActivator::Haptic_Medium)
      .Operation("Haptic_Heavy", &HapticActivator::Haptic_Heavy)
      .Operation("Haptic_repetitive_Light", &HapticActivator::Haptic_repetitive_Light);
}

}  // namespace game
