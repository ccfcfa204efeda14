#pragma once

#include <string>

#include "engine/core/Maths.h"

namespace engine {
class Label;
}

namespace game {

/// Writes texts into labels that may be missing: every write does nothing without a label,
/// so panels whose optional texts were left unwired still work.
class RichTextWriter {
 public:
  static void TryToWrite(engine::Label* label, const std::string& text);
  /// Shows or hides the label's object, then writes.
  static void TryToWrite(engine::Label* label, const std::string& text, bool isActive);
  /// Writes the text inside a colour tag of the colour's red, green and blue (alpha is left out).
  static void TryToWrite(engine::Label* label, const std::string& text, engine::Color colour);
  /// "RRGGBB" in upper-case hexadecimal, each channel clamped to 0..1 and rounded.
  static std::string HexRgb(engine::Color colour);
};

}  // namespace game
