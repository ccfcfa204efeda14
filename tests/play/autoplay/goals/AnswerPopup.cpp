#include "autoplay/goals/AnswerPopup.h"

#include "engine/scene/World.h"

namespace autoplay {

bool AnswerPopup::Wanted(const Situation& now) {
  for (const std::string& path : kButtons) {
    size_t slash = path.find('/');
    engine::Object* root = now.world.Find(path.substr(0, slash));
    engine::Transform* button = root != nullptr ? root->transform().Find(path.substr(slash + 1)) : nullptr;
    if (button == nullptr) continue;
    std::optional<engine::Vec2> pixel = TapPoint(now.world, button->object());
    if (!pixel) continue;
    pixel_ = *pixel;
    return true;
  }
  return false;
}

void AnswerPopup::Act(const Situation&, Hands& hands) {
  hands.Stick({0, 0});
  hands.Tap(pixel_);
}

}  // namespace autoplay
