/*
 * Fills a notice window from its model, grows its panel alongside the base class's show animation,
 * and starts the hide when a shown window is closed.
 */
#include "game/framework/popups/NoticePopupController.h"

#include "engine/async/Tween.h"

namespace game {

void NoticePopupController::OnInitialize() {
  if (!model) return;
  if (engine::Label* title = titleLabel.Get()) title->SetText(model->title);
  if (engine::Label* message = messageLabel.Get()) message->SetText(model->message);
}

engine::Task NoticePopupController::ShowAnimation() {
  if (engine::Transform* grown = panel.Get()) {
    // The authored scale is the tween's end value: a panel authored at 2 grows from 1.7.
    engine::Vec3 scale = grown->localScale();
    engine::Tween::ScaleTo(*grown, scale, FadeDuration)
        .From(engine::TweenValue(scale * PanelStartScale))
        .Unscaled();
  }
  co_await BasePopupController<NoticePopupModel>::ShowAnimation();
}

void NoticePopupController::Close() {
  if (_popupWindowState != PopupWindowState::Active) return;
  _popupWindowState = PopupWindowState::Closing;
  PopUpHide();
}

}  // namespace game
