/*
 * Turns a label's text and settings into a text run, measures it, shrinks it if asked, and copies
 * it into the interface layer. Measuring and drawing both go through one cached run, which Run
 * brings up to date on each call. Sizes are worked out before the element's screen scale, and Draw
 * applies scale and opacity to the layer's copy alone, so the cache never picks them up.
 */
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

TextRun& Label::Run(float width) const {
  // The font size is part of the key because RichText::Parse turns an absolute size tag into a
  // share of it.
  if (!parsed_.valid || parsed_.fontSize != fontSize || parsed_.richText != richText ||
      parsed_.text != text) {
    if (richText) {
      run_.spans = RichText::Parse(text, fontSize);
    } else {
      run_.spans.resize(1);
      run_.spans[0] = TextSpan{text};
    }
    parsed_.text = text;
    parsed_.fontSize = fontSize;
    parsed_.richText = richText;
    parsed_.valid = true;
    // New spans make the kept fit worthless; a null measure matches no real one, so Fitted has to
    // work it out again.
    fit_.measure = nullptr;
  }
  run_.fontSize = fontSize;
  run_.colour = colour;
  run_.outlineColour = outlineColour;
  run_.outlineWidth = outlineWidth;
  run_.horizontal = horizontal;
  run_.vertical = vertical;
  // A width of 0 stands for a label that does not wrap.
  run_.wrapWidth = wrap ? width : 0.0f;
  run_.lineSpacing = lineSpacing;
  return run_;
}

TextRun Label::MakeRun(float size, float width) const {
  // This must be a copy: writing the size through the reference would change the run shared by
  // later calls.
  TextRun run = Run(width);
  run.fontSize = size;
  return run;
}

glm::vec2 Label::PreferredSize(const ITextMeasure& measure, float width) const {
  return measure.Measure(Run(width));
}

namespace {

/// Shrinks `run` until it fits `box`. Only the size changes from try to try, so one run serves
/// every try and nothing is made again for each.
void ShrinkToFit(TextRun& run, const ITextMeasure& measure, glm::vec2 box, float minFontSize) {
  // Starting at 48, the tries go 48, 44.16, 40.6 and so on. The loop also ends at the minimum
  // size, where the text may still be larger than the box.
  for (int step = 0; step < 40 && run.fontSize > minFontSize; ++step) {
    glm::vec2 needed = measure.Measure(run);
    if (needed.x <= box.x + 0.5f && needed.y <= box.y + 0.5f) break;
    run.fontSize = std::max(minFontSize, run.fontSize * 0.92f);
  }
}

}  // namespace

float Label::Fitted(const ITextMeasure& measure, glm::vec2 box) const {
  // Run has to come before the cache test, since it is what drops a fit made for older text.
  TextRun& run = Run(box.x);
  if (fit_.measure == &measure && fit_.box == box && fit_.minFontSize == minFontSize &&
      fit_.lineSpacing == lineSpacing && fit_.wrap == wrap)
    return fit_.size;
  ShrinkToFit(run, measure, box, minFontSize);
  fit_ = Fit{&measure, box, minFontSize, lineSpacing, wrap, run.fontSize};
  run.fontSize = fontSize;
  return fit_.size;
}

float Label::FittedFontSize(const ITextMeasure& measure, glm::vec2 box) const {
  return autoSize ? Fitted(measure, box) : fontSize;
}

void Label::Draw(UiDrawContext& context, const UiRectangle& rect) {
  if (text.empty()) return;
  float scale = context.scale.y;
  // The fit is made in unscaled units: a rectangle 400 wide at scale 2 is measured as 200, and a
  // font size of 48 is then drawn at 96. The lower bound avoids a division by zero.
  glm::vec2 unscaled = rect.size / glm::max(context.scale, glm::vec2(1e-6f));
  float size = autoSize ? Fitted(context.ui.textMeasure(), unscaled) : fontSize;
  TextRun& run = context.layer.Text(rect.position, rect.size);
  run = Run(unscaled.x);
  run.fontSize = size * scale;
  run.outlineWidth *= scale;
  run.wrapWidth *= context.scale.x;
  run.colour.a *= context.alpha;
  run.outlineColour.a *= context.alpha;
  for (TextSpan& span : run.spans) span.colour.a *= context.alpha;
}

}  // namespace engine
