/*
 * Polls the ad service from the game's update signal and, after the first showing, touches the
 * button and its visuals only when the answer changes. OnStart looks up the button, subscribes and
 * shows the first state; disabling drops the subscription and enabling takes it up again.
 */
#include "game/economy/offers/RV_Button.h"

#include "game/framework/ads/AdsFeature.h"
#include "game/framework/hub/MonoFeature.h"

namespace game {

bool RV_Button::Ready() const { return _adsFeature != nullptr && _adsFeature->IsRvAvailable(); }

void RV_Button::OnStart() {
  button_ = object().GetComponent<engine::Button>();
  started_ = true;
  Subscribe();
  lastReady_ = Ready();
  ShowReadiness(lastReady_);
}

void RV_Button::OnEnabled() {
  // Before OnStart the button is not looked up yet, and OnStart subscribes by itself.
  if (started_) Subscribe();
}

void RV_Button::Subscribe() {
  // A held connection blocks a second one, which would make the timer run twice as fast.
  if (_monoFeature == nullptr || update_) return;
  update_ =
      _monoFeature->OnUpdate.AddOwned(engine::Handle<engine::Thing>(this), [this](float dt) { Tick(dt); });
}

void RV_Button::OnDisabled() {
  if (_monoFeature != nullptr && update_) _monoFeature->OnUpdate.Remove(update_);
  update_ = {};
}

void RV_Button::Tick(float deltaTime) {
  timer_ += deltaTime;
  if (timer_ < refreshInterval) return;
  // Overshoot is dropped: at 0.2 s per tick and a 0.5 s interval, readiness is read every third
  // tick.
  timer_ = 0;
  bool ready = Ready();
  if (ready != lastReady_) {
    lastReady_ = ready;
    ShowReadiness(ready);
  }
}

void RV_Button::ShowReadiness(bool ready) {
  if (engine::Button* button = button_.Get()) button->SetInteractable(ready);
  if (engine::Object* on = OnVisual.Get()) on->SetActive(ready);
  if (engine::Object* off = OffVisual.Get()) off->SetActive(!ready);
}

void RV_Button::Describe(engine::Schema<RV_Button>& button) {
  button.Base<engine::Component>()
      .Field("OnVisual", &RV_Button::OnVisual)
      .Field("OffVisual", &RV_Button::OffVisual)
      .Field("refreshInterval", &RV_Button::refreshInterval)
      .Service(&RV_Button::_adsFeature)
      .Service(&RV_Button::_monoFeature);
}

}  // namespace game
