#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/framework/core/BaseController.h"

namespace game {

class PlayerProgressionFeature;

/// The progression button on the shelter's screen: opens the progression popup, shows a mark
/// when the next pad has become affordable, and points at itself until the first, free pad.
class PlayerProgressionButtonController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Object> exclamationMark;
  engine::Handle<engine::Object> Tutorial;

  void OnStart() override;
  void OnDisabled() override;
  void EnableNotification();
  void OnProgressionButtonClicked();

  static void Describe(engine::Schema<PlayerProgressionButtonController>& controller);

 private:
  PlayerProgressionFeature* _playerProgressionFeature = nullptr;
  engine::Connection affordable_;
  engine::Connection click_;
};

}  // namespace game
