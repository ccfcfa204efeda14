#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace game {

class Interact;
class ISpeedBoostable;
class MovementController;
class MoveToClosestPointBehind;
class RewardedVideoBannerManager;
class RewardedVideoConfig;
class SpeedBoostFeature;
class UI_CornerTimer;

/// Puts the player on the vehicle of the running boost: fires the authored list of the
/// one-wheeler, the barrel or the trolley, or the one that returns to walking.
class SpeedBoostController : public BaseController<BaseControllerConfig> {
 public:
  engine::Handle<Interact> barrelInteract;
  engine::Handle<Interact> trolleyInteract;
  engine::Handle<Interact> onewheelerInteract;
  engine::Handle<Interact> deactivateInteract;
  engine::Handle<MovementController> movementController;
  ISpeedBoostable* speedBoostable = nullptr;
  SpeedBoostFeature* speedBoostFeature = nullptr;

  void OnStart() override;
  void ApplyBoostChange(int NewBoostState);

  static void Describe(engine::Schema<SpeedBoostController>& controller);
};

/// Hides the offer's pick-up pad while a boost runs.
class SpeedBoostActivatorController : public BaseController<BaseControllerConfig> {
 public:
  SpeedBoostFeature* _speedBoostFeature = nullptr;
  engine::Handle<MoveToClosestPointBehind> _moveToClosestPointBehind;

  void OnCreated() override;
  void OnSpeedBoostUpdated(int newState);

  static void Describe(engine::Schema<SpeedBoostActivatorController>& controller);
};

/// The vehicle offer: a watched video or a gem payment of the offer on the same object starts a
/// boost of `boostType` for the offer's current duration, and the end of that boost offers it
/// again at the next spree level.
class SpeedBoostBannerController : public engine::Component {
 public:
  SpeedBoostFeature* _speedBoostFeature = nullptr;
  int boostType = 1;
  engine::Handle<RewardedVideoConfig> _rewardedConfig;
  engine::Handle<RewardedVideoBannerManager> _bannerManager;

  void OnStart() override;
  void ApplySpeedBoost();
  void OnSpeedBoostUpdatedState(int newState);
  /// Shows the offer with its free button; the banner's close puts the usual buttons back.
  void ShowAsFree();
  void MakeNoFreeBuy();

  static void Describe(engine::Schema<SpeedBoostBannerController>& controller);

 private:
  engine::Connection closed_;
  engine::Task spree_;
};

/// The corner countdown of a timed boost: minutes and seconds and a draining bar, shown while a
/// timed boost runs; a permanent boost shows none.
class SpeedBoostTimerController : public BaseController<BaseControllerConfig> {
 public:
  SpeedBoostFeature* _speedBoostFeature = nullptr;
  engine::Handle<UI_CornerTimer> cornerTimer;
  engine::Handle<engine::Slider> slider;
  /// The duration the bar is measured against.
  float _startTime = 1;

  void OnCreated() override;
  void StartCornerTimer();
  void StopCornerTimer();
  void UpdateTimerUI(float remainingTime);
  /// "mm:ss"; hours are dropped.
  static std::string FormatTime(float timeInSeconds);
  void OnPermaBoost();

  static void Describe(engine::Schema<SpeedBoostTimerController>& controller);

 private:
  engine::Connection started_;
  engine::Connection finished_;
  engine::Connection updated_;
  engine::Connection perma_;
};

/// A test button that grants the permanent boost.
class TestPermaBoostButton : public engine::Component {
 public:
  SpeedBoostFeature* _speedBoostFeature = nullptr;
  engine::Handle<engine::Button> _button;

  void OnCreated() override;
  void AddPermaBoost();

  static void Describe(engine::Schema<TestPermaBoostButton>& button);
};

}  // namespace game
