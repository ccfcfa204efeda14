/*
 * Drives popup requests through the fixture's runtime UI and checks how they queue, which layer
 * they land in and when they are dropped. Time moves only when a test steps the world, so the
 * hand-over from one popup to the next happens inside Run or CloseOpen. Popups and callbacks
 * append lines to one journal, and the queue tests compare its order.
 */
#include "game/framework/popups/RuntimeUIFeature.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/framework/popups/PopupFixture.h"
#include "support/ExpectLog.h"

namespace game::testing_popups {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PopupTest, InitializeBuildsOneContainerPerLayerInOrderUnderARootThatOutlivesScenes) {
  engine::Object* root = ui.uiCanvasObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(&root->scene(), &world.persistentScene());
  const char* names[] = {"VeryLowContainer", "LowContainer",      "MiddleContainer",
                         "HighContainer",    "VeryHighContainer", "OverlayContainer"};
  ASSERT_EQ(root->transform().childCount(), 6u);
  for (int i = 0; i < 6; ++i) {
    // The cast needs the layers to be numbered 0 to 5 from lowest to highest: the same number must
    // be the sibling index and the place in the name list.
    engine::Transform* container = ui.PriorityContainer(static_cast<UI_Priority>(i));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetSiblingIndex(), i);
    EXPECT_EQ(container->object().name, names[i]);
  }
  // The developer tools are switched on in this content.
  engine::Transform* high = ui.PriorityContainer(UI_Priority::High);
  ASSERT_EQ(high->childCount(), 1u);
  EXPECT_EQ(high->GetChild(0)->object().name, "DevTools");

  content.Write("UI/Element", {{"object", {{"name", "Element"}, {"position", {1, 2, 3}}}}});
  engine::Object* element = ui.GenerateUIElement("UI/Element", UI_Priority::Overlay);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->transform().parent(), ui.PriorityContainer(UI_Priority::Overlay));
  EXPECT_EQ(element->transform().localPosition(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(ui.GenerateUIElement("UI/Nothing Here", UI_Priority::Low), nullptr);
}

TEST_F(PopupTest, ALayerWithoutContainerPlacesUnderTheRoot) {
  // A second world is needed because the fixture has already written the container template and
  // initialised its own UI. This folder lacks UI/Common/CommonUIContainer, so an element asked for
  // in High falls back to the root.
  engine::World other;
  RegisterPopupTypes(other.types);
  support::TempContent bare;
  bare.Write("UI/--- Runtime UI ---", {{"object", {{"name", "--- Runtime UI ---"}}}});
  bare.Write("UI/Element", {{"object", {{"name", "Element"}}}});
  engine::Assets otherAssets(other, bare.root());
  other.services.Bind<engine::Assets>(&otherAssets);
  RuntimeUIFeature lonely;
  other.services.Inject(&lonely);
  lonely.Initialize();
  engine::Object* element = lonely.GenerateUIElement("UI/Element", UI_Priority::High);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->transform().parent(), &lonely.uiCanvasObject()->transform());
}

TEST_F(PopupTest, QueuedRequestsShowOneAtATimePriorityFirstThenInArrivalOrder) {
  // A shows at once because nothing is open, and the other three wait. C has priority and passes
  // B1, while B2 stays behind B1, which gives A, C, B1, B2.
  Show("A", "A");
  Show("B", "B1");
  Show("C", "C", true);
  Show("B", "B2");
  EXPECT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ui.QueuedPopUpCount(), 3u);
  Run(0.6f);
  // Each round closes the open popup and steps on long enough for the next waiting one to be
  // created, so the following round finds it.
  for (int i = 0; i < 4; ++i) CloseOpen();
  EXPECT_EQ(Noted(), (Lines{"init A", "shown A", "hidden A", "init C", "shown C", "hidden C", "init B",
                            "shown B1", "hidden B1", "init B", "shown B2", "hidden B2"}));
  EXPECT_FALSE(ui.isPopUpOpen());
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(PopupTest, APriorityRequestWhileIdleShowsAtOnceInTheLayerItsModelNames) {
  Show("B", "B", true, Model(false, UI_Priority::VeryHigh));
  ASSERT_NE(OpenTestPopup(), nullptr);
  EXPECT_EQ(OpenTestPopup()->transform().parent(), ui.PriorityContainer(UI_Priority::VeryHigh));
  EXPECT_EQ(ui.QueuedPopUpCount(), 0u);
}

TEST_F(PopupTest, ARequestWithoutModelIsDroppedWithoutCallbacks) {
  // The null model is passed directly, since Show would replace it with a fresh one.
  ui.ShowPopUp(
      "A", nullptr, [this] { Note("shown"); }, [this] { Note("hidden"); });
  Run(0.6f);
  EXPECT_FALSE(ui.isPopUpOpen());
  EXPECT_EQ(ui.QueuedPopUpCount(), 0u);
  EXPECT_TRUE(Noted().empty());
  EXPECT_TRUE(support::ExpectLog::Contains(engine::LogLevel::Info, "Trying to show pop up for A"));
}

TEST_F(PopupTest, ARequestMadeInsideOnHideWaitsBehindThoseAlreadyQueued) {
  // C is requested only when A hides. B is in the queue by then, so B opens next and C is the one
  // still counted.
  ui.ShowPopUp("A", Model(), nullptr, [this] { Show("C", "C"); });
  Show("B", "B");
  Run(0.6f);
  CloseOpen();
  EXPECT_EQ(Noted().back(), "init B");
  EXPECT_EQ(ui.QueuedPopUpCount(), 1u);
  CloseOpen();
  EXPECT_EQ(Noted().back(), "init C");
}

struct Unshowable {
  const char* path;
  const char* error;
};

class UnshowablePopupTest : public PopupTest, public ::testing::WithParamInterface<Unshowable> {};

// A popup that cannot be shown must neither hold the queue nor stay on screen.
TEST_P(UnshowablePopupTest, IsDroppedAndTheQueueGoesOn) {
  support::ExpectLog::Error(GetParam().error);
  Show("A", "A");
  Show(GetParam().path, "broken");
  Show("B", "B");
  Run(0.6f);
  CloseOpen();
  EXPECT_EQ(Noted(), (Lines{"init A", "shown A", "hidden A", "init B"}));
  EXPECT_EQ(OpenPopups().size(), 1u);
  CloseOpen();

  // Now the UI is idle, so the broken popup is tried at once instead of being taken from the
  // queue.
  support::ExpectLog::Error(GetParam().error);
  Show(GetParam().path, "broken again");
  Run(0.1f);
  EXPECT_FALSE(ui.isPopUpOpen());
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_EQ(world.Find(GetParam().path), nullptr);
  Show("C", "C");
  EXPECT_EQ(Noted().back(), "init C");
}

// Missing has no file, Bare is an object without components, and Notice has a controller for
// another model than the NoPopupModel that Show passes.
INSTANTIATE_TEST_SUITE_P(Popups, UnshowablePopupTest,
                         ::testing::Values(Unshowable{"Missing", "No popup template at \"UI/PopUp/Missing\""},
                                           Unshowable{"Bare", "has no popup controller"},
                                           Unshowable{"Notice", "does not show a NoPopupModel"}));

}  // namespace
}  // namespace game::testing_popups
