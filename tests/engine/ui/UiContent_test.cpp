/*
 * Writes a popup template as JSON, instantiates it under the canvas and taps its buttons to see
 * the calls authored in the template run. No listener is added in code, so the changed title and
 * the closed popup can only come from the template's onClick entries.
 */
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ExpectLog.h"
#include "support/TempContent.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

// Anchors and pivot share one point, so an element hugs that corner or edge and the position is
// its offset from there.
nlohmann::json Rect(std::vector<float> anchor, std::vector<float> size,
                    std::vector<float> position = {0, 0}) {
  return {{"type", "RectTransform"}, {"anchorMin", anchor}, {"anchorMax", anchor},
          {"pivot", anchor},         {"sizeDelta", size},   {"anchoredPosition", position}};
}

TEST(UiContentTest, APopupFromATemplateIsWiredByItsAuthoredCalls) {
  support::UiFixture fixture;
  // The template names its components by type, so the UI types are registered with the world
  // before anything is instantiated.
  UiSystem::RegisterTypes(fixture.world.types);
  support::TempContent content;
  // In nlohmann/json a braced list made up of pairs that start with a string becomes an object,
  // and another list an array, so the depth of the braces matters. Target paths start at the
  // popup's own name, not at the canvas it is placed under. A call without a component acts on the
  // object itself, as SetActive does here.
  content.Write(
      "UI/Popup",
      {{"object",
        {{"name", "Popup"},
         {"components", {Rect({0, 0}, {1080, 1920}), {{"type", "CanvasGroup"}, {"alpha", 0.5}}}},
         {"children",
          {{{"name", "Title"},
            {"components",
             {Rect({0.5f, 0}, {800, 200}), {{"type", "Label"}, {"text", "Buy?"}, {"horizontal", "start"}}}}},
           {{"name", "Buy"},
            {"components",
             {Rect({0, 1}, {400, 200}),
              {{"type", "ImageView"}, {"colour", "#FFC21A"}, {"cornerRadius", 40}},
              {{"type", "Button"},
               {"onClick",
                {{{"target", "Popup/Title"},
                  {"component", "Label"},
                  {"call", "SetText"},
                  {"arg", "Bought"}}}}}}}},
           {{"name", "Close"},
            {"components",
             {Rect({1, 1}, {200, 200}),
              {{"type", "ImageView"}},
              {{"type", "Button"},
               {"onClick", {{{"target", "Popup"}, {"call", "SetActive"}, {"arg", false}}}}}}}}}}}}});
  Assets assets(fixture.world, content.root());
  Object* popup = assets.Instantiate("UI/Popup", &fixture.canvas.transform());
  ASSERT_NE(popup, nullptr);
  fixture.Step();
  auto* title = popup->transform().Find("Title")->object().GetComponent<Label>();
  EXPECT_EQ(title->horizontal, TextAlign::Start);

  // The middle of the 400 by 200 button in the bottom-left corner. The second tap is the middle of
  // the 200-pixel one in the bottom-right.
  fixture.Tap({200, 1820});
  EXPECT_EQ(title->text, "Bought");
  fixture.Tap({980, 1820});
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(fixture.ui.Layer().commands.empty());
}

}  // namespace
}  // namespace engine
