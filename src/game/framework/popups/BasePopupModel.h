#pragma once

#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/popups/UI_Priority.h"

namespace game {

/// Base of the popup models: authored settings that every popup window reads when it is shown
/// (the layer it goes in, whether game time stops while it is open, whether an interstitial
/// follows its close), beside whatever data the popup itself displays.
class BasePopupModel : public BaseControllerConfig {
 public:
  bool pauseTime = false;
  UI_Priority priority = UI_Priority::Middle;
  bool interstitialAfterClose = false;

  static void Describe(engine::Schema<BasePopupModel>& model) {
    model.Base<BaseControllerConfig>()
        .Field("pauseTime", &BasePopupModel::pauseTime)
        .Field("priority", &BasePopupModel::priority)
        .Field("interstitialAfterClose", &BasePopupModel::interstitialAfterClose);
  }
};

/// The model of popups that carry no data of their own. Callers without a model share the asset
/// "PopupNoModel"; a popup opened from the shop gets a fresh one with `reopenShop` set, so that
/// the shop opens again when it closes.
class NoPopupModel : public BasePopupModel {
 public:
  bool reopenShop = false;

  static void Describe(engine::Schema<NoPopupModel>& model) {
    model.Base<BasePopupModel>().Field("reopenShop", &NoPopupModel::reopenShop);
  }
};

}  // namespace game
