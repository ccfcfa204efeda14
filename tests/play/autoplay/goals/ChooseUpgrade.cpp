/*
 * Wanted finds the button to tap while the chooser is open with no video pending, and leaves its
 * pixel in pixel_ for Act.
 */
#include "autoplay/goals/ChooseUpgrade.h"

#include "engine/scene/World.h"
#include "game/shelter/upgrades/UIUpgradeManager.h"

namespace autoplay {

bool ChooseUpgrade::Wanted(const Situation& now) {
  game::UIUpgradeManager* chooser = game::UIUpgradeManager::Instance(now.world);
  if (chooser == nullptr || !chooser->upgradeUIOpen || chooser->videoPending()) return false;
  // chosen_ counts taps, so 0 gives card 1, 1 gives card 2 and 2 gives card 1 again.
  const std::string& path = kButtons[chosen_ % kButtons.size()];
  // World::Find gets the part before the first slash, and the rest is looked up below that root.
  size_t slash = path.find('/');
  engine::Object* root = now.world.Find(path.substr(0, slash));
  engine::Transform* button = root != nullptr ? root->transform().Find(path.substr(slash + 1)) : nullptr;
  if (button == nullptr) return false;
  std::optional<engine::Vec2> pixel = TapPoint(now.world, button->object());
  if (!pixel) return false;
  pixel_ = *pixel;
  return true;
}

void ChooseUpgrade::Act(const Situation&, Hands& hands) {
  hands.Stick({0, 0});
  // A tap takes two frames (press, release); count the choice once the finger is up again.
  if (hands.Tapping()) return;
  hands.Tap(pixel_);
  ++chosen_;
}

}  // namespace autoplay
