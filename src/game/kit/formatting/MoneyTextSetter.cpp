/*
 * Each setter stores its number, formats the scaled amount and passes it to the `UpdateText` that
 * takes a string. That one adds the frame, and only when the result differs from `currentText`
 * does it write the label, raise the event and log.
 */
#include "game/kit/formatting/MoneyTextSetter.h"

#include "engine/core/Log.h"
#include "game/kit/formatting/MoneyFormatScript.h"

namespace game {

void MoneyTextSetter::OnCreated() {
  if (!moneyText) engine::Log::Warning("MoneyTextSetter: moneyText is not assigned.");
}

// A float holds whole numbers exactly up to 16,777,216; larger ones may be rounded here.
void MoneyTextSetter::SetInt(int value) { SetFloat(static_cast<float>(value)); }

// Keeps the unscaled amount: 1500 with modifier 2 shows 3.00K while `moneyValue` stays 1500.
void MoneyTextSetter::SetFloat(float value) {
  moneyValue = value;
  UpdateText(MoneyFormatScript::MoneyFormat(valueModifier * value, 2));
}

void MoneyTextSetter::SetModifier(float value) {
  valueModifier = value;
  UpdateText(MoneyFormatScript::MoneyFormat(moneyValue * value, 2));
}

void MoneyTextSetter::UpdateText() {
  UpdateText(MoneyFormatScript::MoneyFormat(moneyValue * valueModifier, 2));
}

void MoneyTextSetter::UpdateText(const std::string& newText) {
  std::string full = prefix + newText + suffix;
  // An empty optional equals no string, so the first write goes through even when the text is
  // empty.
  if (currentText == full) return;
  // Stored before the event, so a listener that sets the same text again returns early instead of
  // recursing.
  currentText = full;
  if (engine::Label* label = moneyText.Get()) label->SetText(full);
  OnTextChanged.Invoke(full);
  engine::Log::Info("MoneyTextSetter: Text updated to '{}'", full);
}

void MoneyTextSetter::Describe(engine::Schema<MoneyTextSetter>& setter) {
  setter.Base<engine::Component>()
      .Field("moneyText", &MoneyTextSetter::moneyText)
      .Field("moneyValue", &MoneyTextSetter::moneyValue)
      .Field("prefix", &MoneyTextSetter::prefix)
      .Field("suffix", &MoneyTextSetter::suffix)
      .Field("valueModifier", &MoneyTextSetter::valueModifier)
      .Field("OnTextChanged", &MoneyTextSetter::OnTextChanged)
      .Operation("SetInt", &MoneyTextSetter::SetInt)
      .Operation("SetFloat", &MoneyTextSetter::SetFloat)
      .Operation("SetModifier", &MoneyTextSetter::SetModifier)
      .Operation("UpdateText", static_cast<void (MoneyTextSetter::*)()>(&MoneyTextSetter::UpdateText))
      .Operation("UpdateText",
                 static_cast<void (MoneyTextSetter::*)(const std::string&)>(&MoneyTextSetter::UpdateText));
}

}  // namespace game
