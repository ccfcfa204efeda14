/*
 * Checks how a label's text run and box reach the draw layer, first with the font shrunk to fit
 * and then with the element scaled down.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include "support/ExpectLog.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

// Returns the first text command. The reference points into the layer, so it lives no longer than
// the layer's commands. With no text the test is marked failed but goes on, so a static empty text
// gives callers something valid to read.
const UiText& OnlyText(const UiLayer& layer) {
  for (const UiCommand& command : layer.commands) {
    if (const auto* text = std::get_if<UiText>(&command)) return *text;
  }
  ADD_FAILURE() << "no text in the layer";
  static const UiText none;
  return none;
}

TEST(LabelTest, TextShrinksToFitItsBoxAndScalesWithItsElement) {
  support::UiFixture fixture;
  RectTransform& box = fixture.Element("price", {0, 0}, {300, 80});
  auto& label = box.object().AddComponent<Label>();
  label.text = "1,250,000 coins";
  label.fontSize = 60;
  label.outlineWidth = 4;
  label.autoSize = true;
  label.minFontSize = 10;
  fixture.Step();
  float fitted = OnlyText(fixture.ui.Layer()).run.fontSize;
  EXPECT_LT(fitted, 60);
  EXPECT_LE(fixture.ui.textMeasure().Measure(label.MakeRun(fitted, 300)).x, 300.5f);

  // With fitting off the authored size of 60 counts again, so a scale of 0.5 gives exactly 30. The
  // outline and the box are halved as well.
  label.autoSize = false;
  box.transform().SetLocalScale({0.5f, 0.5f, 1});
  fixture.Step();
  const UiText& text = OnlyText(fixture.ui.Layer());
  EXPECT_FLOAT_EQ(text.run.fontSize, 30);
  EXPECT_FLOAT_EQ(text.run.outlineWidth, 2);
  EXPECT_EQ(text.size, glm::vec2(150, 40));
}

}  // namespace
}  // namespace engine
