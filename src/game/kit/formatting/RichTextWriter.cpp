/*
 * Guards label writes against null and builds the colour tag from HexRgb's six digits.
 */
#include "game/kit/formatting/RichTextWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/ui/Label.h"

namespace game {

void RichTextWriter::TryToWrite(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void RichTextWriter::TryToWrite(engine::Label* label, const std::string& text, bool isActive) {
  if (label == nullptr) return;
  // Runs for either value of `isActive`, and the text is set even on an object just hidden.
  label->object().SetActive(isActive);
  label->SetText(text);
}

void RichTextWriter::TryToWrite(engine::Label* label, const std::string& text, engine::Color colour) {
  if (label != nullptr) label->SetText("<color=#" + HexRgb(colour) + ">" + text + "</color>");
}

std::string RichTextWriter::HexRgb(engine::Color colour) {
  // Clamping keeps a channel within two hex digits, as 255 is FF. Rounding takes 0.5 to 127.5,
  // then 128, written 80; cutting off would give 7F.
  auto channel = [](float value) {
    return engine::SaturatingCast<int>(std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  return fmt::format("{:02X}{:02X}{:02X}", channel(colour.r), channel(colour.g), channel(colour.b));
}

}  // namespace game
