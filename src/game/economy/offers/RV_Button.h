#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace game {

class AdsFeature;
class MonoFeature;

/// Greys out a rewarded-video button while no video is ready: the button is interactable
/// exactly while one is, with an optional look for each state. Readiness is read again every
/// `refreshInterval` seconds of game time.
class RV_Button : public engine::Component {
 public:
  engine::Handle<engine::Object> OnVisual;
  engine::Handle<engine::Object> OffVisual;
  float refreshInterval = 0.5f;

  AdsFeature* _adsFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;

  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(engine::Schema<RV_Button>& button);

 private:
  void Subscribe();
  void Tick(float deltaTime);
  void ShowReadiness(bool ready);
  bool Ready() const;

  engine::Handle<engine::Button> button_;
  bool lastReady_ = false;
  float timer_ = 0;
  bool started_ = false;
  engine::Connection update_;
};

}  // namespace game
