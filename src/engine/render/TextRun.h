#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Start, Centre, End };

/// A piece of a text run in its own colour and size, so one run can say "Earn 25 💰" with the
/// number larger and gold. A span with a zero alpha colour uses the run's colour.
struct TextSpan {
  std::string text;  // UTF-8; emoji characters draw as colour icons
  glm::vec4 colour{0.0f};
  float sizeScale = 1.0f;
};

/// Text to be laid out: spans, size in design pixels, outline, and how it sits in its box.
/// With a `wrapWidth` above zero lines break between words to stay inside it; a newline always
/// breaks.
struct TextRun {
  std::vector<TextSpan> spans;
  float fontSize = 48.0f;
  glm::vec4 colour{1.0f};
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  /// Outline thickness in design pixels; 0 draws none.
  float outlineWidth = 0.0f;
  TextAlign horizontal = TextAlign::Start;
  TextAlign vertical = TextAlign::Start;
  float wrapWidth = 0.0f;
  float lineSpacing = 1.0f;

  static TextRun Plain(std::string text, float fontSize, glm::vec4 colour);
};

}  // namespace engine
