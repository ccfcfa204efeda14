/*
 * Checks the whole path from raw input to clicks and from the scene to the ordered draw commands.
 * The same order serves both: what is drawn last is the first to take a press. Groups and scroll
 * views then change what is drawn and what can be hit beneath them. Property changes show in the
 * layer after a step, which is why one comes between a change and the check of its commands.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "support/ExpectLog.h"
#include "support/UiFixture.h"

namespace engine {
namespace {

// Keeps the draw order and skips text and clip commands, so an index counts rectangles alone and
// front and back are the lowest and topmost ones.
std::vector<glm::vec4> Fills(const UiLayer& layer) {
  std::vector<glm::vec4> fills;
  for (const UiCommand& command : layer.commands) {
    if (const auto* rect = std::get_if<UiRect>(&command)) fills.push_back(rect->fill);
  }
  return fills;
}

TEST(UiSystemTest, ASmallScreenIsTappedThroughTheInput) {
  support::UiFixture fixture(glm::vec2(540, 960));
  support::SampleScreen screen(fixture);
  glm::vec2 centre = fixture.ui.designSize() * 0.5f;
  // Input takes window pixels, so design points are converted first. No finger is given, and the
  // press is then looked up as pointer 0.
  fixture.input.Press(fixture.ToScreen(centre));
  fixture.Step();
  EXPECT_TRUE(screen.play.pressed());
  EXPECT_FLOAT_EQ(screen.play.transform().localScale().x, screen.play.pressScale);
  EXPECT_TRUE(fixture.ui.IsPointerOverUi(0));
  fixture.input.Release(fixture.ToScreen(centre));
  fixture.Step();
  EXPECT_EQ(fixture.clicks, 1);
  EXPECT_FLOAT_EQ(screen.play.transform().localScale().x, 1);

  // A release away from the button is no click; a tap on the empty screen is not over the UI.
  fixture.Drag(centre, {50, 50}, 2);
  EXPECT_EQ(fixture.clicks, 1);
  // Uses another finger number, so the answer concerns this touch and not the earlier ones.
  fixture.input.Press(fixture.ToScreen({50, 50}), 4);
  fixture.Step();
  EXPECT_FALSE(fixture.ui.IsPointerOverUi(4));
  EXPECT_EQ(fixture.ui.HitTest(fixture.ToScreen(centre)), &screen.play.object());

  // The title's markup reaches the layer as spans.
  bool found = false;
  for (const UiCommand& command : fixture.ui.Layer().commands) {
    if (const auto* text = std::get_if<UiText>(&command)) found |= text->run.spans.size() == 2;
  }
  EXPECT_TRUE(found);
}

TEST(UiSystemTest, DrawOrderIsSiblingOrderAndTheTopElementTakesThePress) {
  support::UiFixture fixture;
  auto& back = fixture.AddButton("back", {0, 0}, {300, 300});
  auto& front = fixture.AddButton("front", {0, 0}, {300, 300}, {100, 100});
  back.object().GetComponent<ImageView>()->colour = glm::vec4(1, 0, 0, 1);
  front.object().GetComponent<ImageView>()->colour = glm::vec4(0, 0, 1, 1);
  std::vector<std::string> pressed;
  back.onClick.AddListener([&] { pressed.push_back("back"); });
  front.onClick.AddListener([&] { pressed.push_back("front"); });
  fixture.Step();
  EXPECT_EQ(Fills(fixture.ui.Layer()).front(), glm::vec4(1, 0, 0, 1));
  // The buttons overlap from 100 to 300. This point is in both and goes to the one drawn on top;
  // after the reorder it goes to the other. (350, 350) lies in the front button alone, whatever
  // the order.
  fixture.Tap({200, 200});
  back.transform().SetAsLastSibling();
  fixture.Step();
  EXPECT_EQ(Fills(fixture.ui.Layer()).back(), glm::vec4(1, 0, 0, 1));
  fixture.Tap({200, 200});
  fixture.Tap({350, 350});
  EXPECT_EQ(pressed, (std::vector<std::string>{"front", "back", "front"}));

  // A canvas with a higher sort order draws over the first whatever its place in the scene.
  Object& overlay = UiSystem::CreateElement(fixture.world, "Overlay", nullptr);
  overlay.AddComponent<Canvas>().sortOrder = -1;
  ImageView& shade = overlay.AddComponent<ImageView>();
  shade.colour = glm::vec4(0, 1, 0, 1);
  fixture.Step();
  EXPECT_EQ(Fills(fixture.ui.Layer()).front(), glm::vec4(0, 1, 0, 1));
  overlay.GetComponent<Canvas>()->sortOrder = 5;
  fixture.Step();
  EXPECT_EQ(Fills(fixture.ui.Layer()).back(), glm::vec4(0, 1, 0, 1));
}

TEST(UiSystemTest, CanvasGroupsFadeAndSwitchOffWhatIsUnderThem) {
  support::UiFixture fixture;
  auto& under = fixture.AddButton("under", {0, 0}, {400, 400});
  ImageView& popup = fixture.Panel("popup", {0, 0}, {400, 400});
  popup.colour = glm::vec4(1, 1, 1, 0.8f);
  auto& group = popup.object().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  ImageView& inner = fixture.Panel("inner", {0, 0}, {100, 100}, {}, &popup.object());
  inner.colour = glm::vec4(1);
  inner.object().AddComponent<CanvasGroup>().alpha = 0.5f;
  fixture.Step();
  std::vector<glm::vec4> fills = Fills(fixture.ui.Layer());
  // The indexes below need the three rectangles in draw order: the button, the popup and the inner
  // panel.
  ASSERT_EQ(fills.size(), 3u);
  // Group alphas multiply down the tree: 0.8 * 0.5 = 0.4 for the popup, and 1 * 0.5 * 0.5 = 0.25
  // for the panel inside both groups.
  EXPECT_FLOAT_EQ(fills[1].a, 0.4f);
  EXPECT_FLOAT_EQ(fills[2].a, 0.25f);

  fixture.Tap({50, 50});
  EXPECT_EQ(fixture.clicks, 0);  // the popup catches it
  // Reaches the inner panel too, which also covers this point and has a group of its own.
  group.blocksRaycasts = false;
  fixture.Tap({50, 50});
  EXPECT_EQ(fixture.clicks, 1);  // now it passes through

  group.blocksRaycasts = true;
  auto& onPopup = fixture.AddButton("onPopup", {0, 0}, {200, 200}, {}, &popup.object());
  group.interactable = false;
  // Outside the 100-pixel inner panel, so the press meets the new button. A group that is not
  // interactable still blocks: neither this button nor the one under the popup is clicked.
  fixture.Tap({150, 150});
  EXPECT_FALSE(onPopup.pressed());
  EXPECT_EQ(fixture.clicks, 1);
  group.alpha = 0;
  fixture.Step();
  // At alpha 0 the popup's rectangles are left out altogether, and the button underneath supplies
  // the one that remains.
  EXPECT_EQ(Fills(fixture.ui.Layer()).size(), 1u);
  under.interactable = false;
  group.blocksRaycasts = false;
  fixture.Tap({50, 50});
  EXPECT_EQ(fixture.clicks, 1);
}

TEST(UiSystemTest, ScrollViewsClipWhatTheyHoldAndTheHiddenPartTakesNoPress) {
  support::UiFixture fixture;
  RectTransform& view = fixture.Element("view", {0, 0}, {500, 500});
  view.object().AddComponent<ScrollView>();
  // Spans y from 400 to 600 in a view that ends at 500, so its lower half is clipped away. The tap
  // at 550 is inside the button's rectangle but outside the view; the one at 450 is inside both.
  fixture.AddButton("half", {0, 0}, {500, 200}, {0, 400}, &view.object());
  fixture.Step();
  const auto& commands = fixture.ui.Layer().commands;
  // The push and the pop must enclose what the view holds, or the clip would miss some of it or
  // spill over onto later elements.
  ASSERT_TRUE(std::holds_alternative<UiClipPush>(commands.front()));
  EXPECT_EQ(std::get<UiClipPush>(commands.front()).size, glm::vec2(500, 500));
  EXPECT_TRUE(std::holds_alternative<UiClipPop>(commands.back()));
  fixture.Tap({100, 550});
  EXPECT_EQ(fixture.clicks, 0);
  fixture.Tap({100, 450});
  EXPECT_EQ(fixture.clicks, 1);
}

TEST(UiSystemTest, TheInterfaceWorksWhileTheGameIsPaused) {
  support::UiFixture fixture;
  fixture.AddButton("resume", {0, 0}, {200, 200});
  // Scaled time stands still from here, so the press and the release must be handled without it.
  fixture.world.time.timeScale = 0;
  fixture.Tap({100, 100});
  EXPECT_EQ(fixture.clicks, 1);
}

}  // namespace
}  // namespace engine
