#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/ui/Label.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/framework/popups/BasePopupModel.h"

namespace game {

/// The model of a notice: a title and a line of text, with the popup settings of every model.
class NoticePopupModel : public BasePopupModel {
 public:
  std::string title;
  std::string message;

  static void Describe(engine::Schema<NoticePopupModel>& model) {
    model.Base<BasePopupModel>()
        .Field("title", &NoticePopupModel::title)
        .Field("message", &NoticePopupModel::message);
  }
};

/// A notice window: a rounded panel with a title, a line of text and a close button. The panel
/// grows into place while the window fades in; the close button closes it once it is shown.
class NoticePopupController : public BasePopupController<NoticePopupModel> {
 public:
  static constexpr float PanelStartScale = 0.85f;

  engine::Handle<engine::Label> titleLabel;
  engine::Handle<engine::Label> messageLabel;
  engine::Handle<engine::Transform> panel;

  /// Wired to the close button; only a shown window closes, and only once.
  void Close();

  static void Describe(engine::Schema<NoticePopupController>& popup) {
    popup.Base<BasePopupController<NoticePopupModel>>()
        .Field("titleLabel", &NoticePopupController::titleLabel)
        .Field("messageLabel", &NoticePopupController::messageLabel)
        .Field("panel", &NoticePopupController::panel);
    popup.Operation("Close", &NoticePopupController::Close);
  }

 protected:
  void OnInitialize() override;
  engine::Task ShowAnimation() override;
};

}  // namespace game
