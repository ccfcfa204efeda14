#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "game/framework/popups/BasePopupModel.h"

namespace game {

/// What the runtime UI sees of a popup controller, whatever its model type: hand it a model,
/// show it, and hear when it has been shown and when it has gone.
class PopupWindow {
 public:
  virtual ~PopupWindow() = default;

  /// Raised when the show animation has finished.
  engine::Signal<> OnPopUpShown;
  /// Raised when the hide animation has finished, before the popup object is destroyed.
  engine::Signal<> OnPopUpHide;

  /// Takes the model and fills the view from it; false when the model is not of the type this
  /// popup shows (it is then left untouched).
  virtual bool InitializeWith(std::shared_ptr<BasePopupModel> model) = 0;
  /// Starts the show sequence; returns at once.
  virtual void PopUpShow() = 0;
};

}  // namespace game
