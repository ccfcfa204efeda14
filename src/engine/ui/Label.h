#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/ITextMeasure.h"
#include "engine/ui/Graphic.h"

namespace engine {

constexpr auto EnumNames(TextAlign) { return std::array<std::string_view, 3>{"start", "centre", "end"}; }

/// Text in a box: size, colour, outline, alignment and optional wrapping. With `richText` the
/// text may carry colour and size tags (see RichText). With `autoSize` the font shrinks, down to
/// `minFontSize`, until the text fits the box. Labels do not catch the pointer unless asked.
class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 48;
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0;
  TextAlign horizontal = TextAlign::Centre;
  TextAlign vertical = TextAlign::Centre;
  bool wrap = false;
  bool richText = true;
  bool autoSize = false;
  float minFontSize = 20;
  float lineSpacing = 1;

  Label() { raycastTarget = false; }
  static void Describe(Schema<Label>& label);

  void SetText(std::string value) { text = std::move(value); }
  /// The run this label draws at a font size, wrapped to `width` when it wraps.
  TextRun MakeRun(float size, float width) const;
  /// The size the text wants, given the width it may wrap in.
  glm::vec2 PreferredSize(const ITextMeasure& measure, float width) const;
  /// The font size used after shrinking to fit `box`.
  float FittedFontSize(const ITextMeasure& measure, glm::vec2 box) const;

  void Draw(UiDrawContext& context, const UiRectangle& rect) override;

 private:
  /// The run of the current text at the label's own size, its spans parsed again only when the
  /// text, the size or the markup switch changed: a label usually shows the same text for
  /// many frames.
  TextRun& Run(float width) const;
  /// The shrunk size, kept while the text, its settings and the box stay as they were.
  float Fitted(const ITextMeasure& measure, glm::vec2 box) const;

  struct Parsed {
    std::string text;
    float fontSize = 0;
    bool richText = false;
    bool valid = false;
  };
  struct Fit {
    const ITextMeasure* measure = nullptr;
    glm::vec2 box{0.0f};
    float minFontSize = 0;
    float lineSpacing = 0;
    bool wrap = false;
    float size = 0;
  };
  mutable TextRun run_;
  mutable Parsed parsed_;
  mutable Fit fit_;
};

}  // namespace engine
