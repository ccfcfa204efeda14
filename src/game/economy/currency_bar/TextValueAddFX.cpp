/*
 * Shows a value as text that grows, holds and shrinks. The numeric overloads format their value
 * and end in the text overload, which fills the label, stops the tweens of an earlier run, raises
 * OnStart and starts the chain. The chain's last step clears _isActive and raises OnComplete.
 */
#include "game/economy/currency_bar/TextValueAddFX.h"

#include <fmt/format.h>

#include "engine/async/Tween.h"
#include "engine/core/Numbers.h"
#include "game/kit/helpers/TweenOverloads.h"

namespace game {

// The text overload is virtual, so a subclass that overrides it receives formatted numbers too.
void TextValueAddFX::Activate(int value) { Activate(fmt::format("{}", value)); }
void TextValueAddFX::Activate(double value) { Activate(engine::DoubleToText(value)); }
void TextValueAddFX::Activate(float value) { Activate(engine::FloatToText(value)); }
void TextValueAddFX::Activate(uint32_t value) { Activate(fmt::format("{}", value)); }
void TextValueAddFX::Activate(uint64_t value) { Activate(fmt::format("{}", value)); }

void TextValueAddFX::Activate(const std::string& text) {
  _isActive = true;
  engine::Label* label = textBox.Get();
  if (label == nullptr) return;
  // With "+" before, nothing after and a value of 25, the label reads "+25".
  label->SetText(TextBeforeValue + text + TextAfterValue);
  // Scaling is started on the label and the punch on its transform, so both are stopped; a
  // leftover shrink would otherwise hide the new text and end the effect early.
  engine::Tween::Kill(*label);
  engine::Tween::Kill(label->transform());
  OnStart();
  // The callbacks run later and hold handles instead of raw pointers, so they can tell when the
  // component or label is gone.
  engine::Handle<TextValueAddFX> self(this);
  engine::Handle<engine::Label> target(label);
  TweenOverloads::DOScale(*label, OnTween).SpeedBased().OnComplete([self, target] {
    TextValueAddFX* fx = self.Get();
    engine::Label* shown = target.Get();
    if (fx == nullptr || shown == nullptr) return;
    TweenOverloads::DOScale(*shown, fx->OffTween)
        .SpeedBased()
        .Delay(fx->MaxScaleVaitDelay)
        .OnComplete([self] {
          if (TextValueAddFX* done = self.Get()) {
            // Cleared before the event, so a listener that calls Activate starts a new effect
            // whose flag is not wiped afterwards.
            done->_isActive = false;
            done->OnComplete();
          }
        });
  });
  engine::Tween::PunchScale(label->transform(), engine::Vec3(0.8f), 0.2f, 3, 1);
}

void TextValueAddFX::Describe(engine::Schema<TextValueAddFX>& fx) {
  fx.Base<engine::Component>()
      .Field("TextBeforeValue", &TextValueAddFX::TextBeforeValue)
      .Field("TextAfterValue", &TextValueAddFX::TextAfterValue)
      .Field("textBox", &TextValueAddFX::textBox)
      .Field("MaxScaleVaitDelay", &TextValueAddFX::MaxScaleVaitDelay)
      .Field("OnTween", &TextValueAddFX::OnTween)
      .Field("OffTween", &TextValueAddFX::OffTween)
      .Field("OnComplete", &TextValueAddFX::OnComplete)
      .Field("OnStart", &TextValueAddFX::OnStart)
      .Operation("Activate", &TextValueAddFX::ActivateFromInt)
      .Operation("Activate", &TextValueAddFX::ActivateFromText);
}

}  // namespace game
