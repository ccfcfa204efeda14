/*
 * Runs a looping two-part swing of a UI rectangle, sliding and turning it together. Starting and
 * enabling both lead to AnimateUI, which first kills the sequence kept in activeSequence, so a
 * single one drives the rectangle. Disabling kills it too.
 */
#include "game/economy/tutorial/HintHandController.h"

#include <glm/common.hpp>

#include "engine/async/Ease.h"
#include "engine/async/Tween.h"

namespace game {
namespace {

constexpr float kSwingSeconds = 0.83f;
const glm::vec2 kPressed{-64.0f, -9.0f};
const glm::vec2 kLifted{-146.6f, -34.7f};

}  // namespace

void HintHandController::AnimateUI() {
  engine::RectTransform* rect = targetRect.Get();
  if (rect == nullptr) return;
  StopAnimation();
  // The slide callbacks run long after this method returns, so they hold a handle and test it
  // before they write the position.
  engine::Handle<engine::RectTransform> held(rect);
  glm::vec2 start = rect->anchoredPosition;
  auto slide = [held](glm::vec2 from, glm::vec2 to) {
    return [held, from, to](float t) {
      if (held) held->anchoredPosition = glm::mix(from, to, t);
    };
  };
  // Each Join runs beside the Append before it, so one pass is two swings of 0.83 seconds, 1.66 in
  // all.
  engine::Transform& turned = rect->transform();
  activeSequence = engine::Tween::NewSequence(*this);
  activeSequence
      .Append(engine::Tween::Float(*rect, 0.0f, 1.0f, kSwingSeconds, slide(start, kPressed))
                  .Eased(engine::Ease::InOutSine))
      .Join(engine::Tween::LocalRotateTo(turned, engine::Vec3(0.0f, 180.0f, 14.0f), kSwingSeconds)
                .Eased(engine::Ease::InOutSine))
      .Append(engine::Tween::Float(*rect, 0.0f, 1.0f, kSwingSeconds, slide(kPressed, kLifted))
                  .Eased(engine::Ease::InOutSine))
      .Join(engine::Tween::LocalRotateTo(turned, engine::Vec3(0.0f, 180.0f, 0.0f), kSwingSeconds)
                .Eased(engine::Ease::InOutSine));
  // Yoyo plays every second pass backwards, which brings the hand from kLifted through kPressed to
  // its start without a jump.
  activeSequence.Loops(-1, engine::LoopMode::Yoyo).Unscaled();
}

void HintHandController::StopAnimation() {
  if (activeSequence.IsActive()) activeSequence.Kill();
  activeSequence = engine::Sequence();
}

void HintHandController::OnStart() {
  targetRect = object().GetComponent<engine::RectTransform>();
  AnimateUI();
}

// If no rectangle is authored, AnimateUI does nothing here until OnStart has filled targetRect.
void HintHandController::OnEnabled() { AnimateUI(); }

void HintHandController::OnDisabled() { StopAnimation(); }

void HintHandController::Describe(engine::Schema<HintHandController>& hand) {
  hand.Base<BaseController<BaseControllerConfig>>()
      .Field("targetRect", &HintHandController::targetRect)
      .Operation("AnimateUI", &HintHandController::AnimateUI)
      .Operation("StopAnimation", &HintHandController::StopAnimation);
}

}  // namespace game
