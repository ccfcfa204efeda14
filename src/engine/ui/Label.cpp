#include "engine/ui/Label.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Label::Describe(Schema<Label>& label) {
  label.Base<Graphic>()
      .Field("text", &Label::text)
      .Field("fontSize", &Label::fontSize)
      .Field("outlineColour", &Label::outlineColour)
      .Field("outlineWidth", &Label::outlineWidth)
      .Field("horizontal", &Label::horizontal)
      .Field("vertical", &Label::vertical)
      .Field("wrap", &Label::wrap)
      .Field("richText", &Label::richText)
      .Field("autoSize", &Label::autoSize)
      .Field("minFontSize", &Label::minFontSize)
      .Field("lineSpacing", &Label::lineSpacing);
  label.Operation("SetText", &Label::SetText);
}

TextRun Label::MakeRun(float size, float width) const {
  TextRun run;
  if (richText) {
    run.spans = RichText::Parse(text, fontSize);
  } else {
    run.spans.push_back(TextSpan{text});
  }
  run.fontSize = size;
  run.colour = colour;
  run.outlineColour = outlineColour;
  run.outlineWidth = outlineWidth;
  run.horizontal = horizontal;
  run.vertical = vertical;
  run.wrapWidth = wrap ? width : 0.0f;
  run.lineSpacing = lineSpacing;
  return run;
}

glm::vec2 Label::PreferredSize(const ITextMeasure& measure, float width) const {
  return measure.Measure(MakeRun(fontSize, width));
}

namespace {

/// Shrinks `run` until it fits `box`. Only the size changes from try to try, so one run serves
/// every try and nothing is made again for each.
void ShrinkToFit(TextRun& run, const ITextMeasure& measure, glm::vec2 box, float minFontSize) {
  for (int step = 0; step < 40 && run.fontSize > minFontSize; ++step) {
    glm::vec2 needed = measure.Measure(run);
    if (needed.x <= box.x + 0.5f && needed.y <= box.y + 0.5f) break;
    run.fontSize = std::max(minFontSize, run.fontSize * 0.92f);
  }
}

}  // namespace

float Label::FittedFontSize(const ITextMeasure& measure, glm::vec2 box) const {
  if (!autoSize) return fontSize;
  TextRun run = MakeRun(fontSize, box.x);
  ShrinkToFit(run, measure, box, minFontSize);
  return run.fontSize;
}

void Label::Draw(UiDrawContext& context, const UiRectangle& rect) {
  if (text.empty()) return;
  float scale = context.scale.y;
  glm::vec2 unscaled = rect.size / glm::max(context.scale, glm::vec2(1e-6f));
  TextRun run = MakeRun(fontSize, unscaled.x);
  if (autoSize) ShrinkToFit(run, context.ui.textMeasure(), unscaled, minFontSize);
  run.fontSize *= scale;
  run.outlineWidth *= scale;
  run.wrapWidth *= context.scale.x;
  run.colour.a *= context.alpha;
  run.outlineColour.a *= context.alpha;
  for (TextSpan& span : run.spans) span.colour.a *= context.alpha;
  context.layer.Text(UiText{rect.position, rect.size, std::move(run)});
}

}  // namespace engine
