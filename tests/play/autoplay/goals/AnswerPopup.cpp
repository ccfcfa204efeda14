#include "autoplay/goals/AnswerPopup.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace autoplay {

bool AnswerPopup::Wanted(const Situation& now) {
  for (const std::string& path : kButtons) {
    size_t slash = path.find('/');
    engine::Object* root = now.world.Find(path.substr(0, slash));
    engine::Transform* button = root != nullptr ? root->transform().Find(path.substr(slash + 1)) : nullptr;
    if (button == nullptr || !button->object().activeInHierarchy()) continue;
    auto* rect = button->object().GetComponent<engine::RectTransform>();
    if (rect == nullptr) continue;
    engine::UiRectangle area = rect->screenRect();
    pixel_ = now.world.GetSystem<engine::UiSystem>().DesignToScreen(area.position + area.size * 0.5f);
    return true;
  }
  return false;
}

void AnswerPopup::Act(const Situation&, Hands& hands) {
  hands.Stick({0, 0});
  hands.Tap(pixel_);
}

}  // namespace autoplay
