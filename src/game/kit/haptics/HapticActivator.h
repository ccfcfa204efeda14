#pragma once

#include "engine/scene/Component.h"

namespace game {

class HapticManager;

/// Lets a scene's event lists ask for vibrations: each request goes to the run's haptic
/// manager, and is dropped when there is none.
class HapticActivator : public engine::Component {
 public:
  void Haptic_Selection();
  void Haptic_Success();
  void Haptic_Warning();
  void Haptic_Failure();
  void Haptic_Rigid();
  void Haptic_Soft();
  void Haptic_Light();
  void Haptic_Medium();
  void Haptic_Heavy();
  void Haptic_repetitive_Light();

  static void Describe(engine::Schema<HapticActivator>& activator);

 private:
  HapticManager* Manager() const;
};

}  // namespace game
