/*
 * Tests the life of a popup from its opening animation to its removal, and the filling of its
 * lists from a template row. The fixture's popups note each stage, so a test can compare the whole
 * order of events, including when the next queued popup opens. Time scale, fade and position are
 * read between steps, which shows whether a stage came during an animation or after it.
 */
#include "game/framework/popups/BasePopupController.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/popups/PopupFixture.h"
#include "support/ExpectLog.h"

namespace game::testing_popups {
namespace {

using Lines = std::vector<std::string>;

TEST_F(PopupTest, APausingPopupStopsTimeOnlyBetweenItsAnimationsWhichPlayOnRealTime) {
  // A handle instead of a pointer, because it is still asked about the object after that has been
  // destroyed.
  engine::Handle<engine::Object> aObject;
  engine::CanvasGroup* group = nullptr;
  ui.ShowPopUp(
      "A", Model(true), [this] { Note("shown A"); },
      [&] {
        // After the hide animation, while the window is still there.
        EXPECT_EQ(group->alpha, 0);
        EXPECT_FALSE(aObject->IsDestroying());
        Note("hidden A");
      });
  // Queued behind A, so that its "init B" marks the moment at which the next popup may open.
  Show("B", "B");
  TestPopup* a = OpenTestPopup();
  ASSERT_NE(a, nullptr);
  aObject = &a->object();
  group = a->object().GetComponent<engine::CanvasGroup>();
  auto* rect = a->object().GetComponent<engine::RectTransform>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(rect->anchoredPosition.y, BasePopupController<NoPopupModel>::MoveOffset);
  EXPECT_EQ(a->popupWindowState(), PopupWindowState::Opening);

  Run(0.25f);
  EXPECT_GT(group->alpha, 0);
  EXPECT_LT(group->alpha, 1);
  EXPECT_EQ(world.time.timeScale, 1);
  Run(0.3f);
  // The pause comes after the show callback, once the window is fully open; during the fade the
  // time scale was still 1.
  EXPECT_EQ(Noted(), (Lines{"init A", "shown A", "pause"}));
  EXPECT_EQ(world.time.timeScale, 0);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(rect->anchoredPosition.y, 0);
  EXPECT_EQ(a->popupWindowState(), PopupWindowState::Active);

  a->PopUpHide();
  EXPECT_EQ(Noted().back(), "resume");
  // The hide plays at time scale 0 too.
  world.time.timeScale = 0;
  Run(0.25f);
  EXPECT_GT(group->alpha, 0);
  EXPECT_LT(group->alpha, 1);
  Run(0.3f);
  EXPECT_EQ(Noted(), (Lines{"init A", "shown A", "pause", "resume", "hidden A", "init B"}));
  EXPECT_FALSE(aObject.IsAlive());
}

// A close that comes while the window is still opening must not leave the game paused.
TEST_F(PopupTest, HidingDuringTheShowAnimationNeverPauses) {
  Show("A", "A", false, Model(true));
  Run(0.2f);
  TestPopup* a = OpenTestPopup();
  a->PopUpHide();
  // Long enough for the rest of either animation, so a pause that came late would be noticed as
  // well.
  Run(1.0f);
  EXPECT_EQ(world.time.timeScale, 1);
  EXPECT_EQ(std::count(Noted().begin(), Noted().end(), "pause"), 0);
  EXPECT_EQ(Noted().back(), "hidden A");
  EXPECT_TRUE(OpenPopups().empty());
}

// A double tap during the fade closes once: one interstitial, one onHide, one next popup.
TEST_F(PopupTest, ASecondHideIsIgnored) {
  auto model = Model();
  model->interstitialAfterClose = true;
  Show("A", "A", false, model);
  Show("B", "B");
  Show("C", "C");
  Run(0.6f);
  TestPopup* a = OpenTestPopup();
  a->PopUpHide();
  // Only part of the way through the fade, so the second call meets a popup that is already
  // closing.
  Run(0.2f);
  a->PopUpHide();
  Run(0.6f);
  EXPECT_EQ(ads.locations, Lines{"Popup_A"});
  EXPECT_EQ(ads.placements, std::vector{InterstitialParameterId::InterstitialOnPopUpClose});
  EXPECT_EQ(std::count(Noted().begin(), Noted().end(), "hidden A"), 1);
  EXPECT_EQ(OpenPopups().size(), 1u);
  // A is closed, B is open and C still waits. Had the second hide counted, the queue would have
  // moved on too far.
  EXPECT_EQ(ui.QueuedPopUpCount(), 1u);
}

TEST_F(PopupTest, APopupWithoutAnimationOrCanvasGroupShowsAndHidesAtOnce) {
  Show("Instant", "instant");
  // No step has run since Show, so the callback must have come within the call itself.
  EXPECT_EQ(Noted(), Lines{"shown instant"});
  auto* instant = world.FindFirst<InstantPopup>();
  ASSERT_NE(instant, nullptr);
  instant->PopUpHide();
  EXPECT_EQ(Noted(), (Lines{"shown instant", "hidden instant"}));
  EXPECT_EQ(instant->object().GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FALSE(ui.isPopUpOpen());
}

class TextRow : public UIItem<std::string> {
 public:
  std::string text;
  void InjectData(std::string item) override { text = std::move(item); }
  static void Describe(engine::Schema<TextRow>& row) { row.Base<UIItem<std::string>>(); }
};

// Has the same base as TextRow but is never put on the template, which makes it the missing
// component in the last part of the test.
class OtherRow : public UIItem<std::string> {
 public:
  void InjectData(std::string) override {}
  static void Describe(engine::Schema<OtherRow>& row) { row.Base<UIItem<std::string>>(); }
};

TEST_F(PopupTest, PopulateRebuildsTheListFromTheTemplate) {
  engine::Object& host = world.CreateObject("List Popup");
  auto& popup = host.AddComponent<TestPopup>();
  engine::Object& list = world.CreateObject("List", &host.transform());
  engine::Object& row = world.CreateObject("Row", &list.transform());
  row.AddComponent<TextRow>();
  // A leftover child without a TextRow. It has to go in the first fill, or reading the rows would
  // meet a null component.
  world.CreateObject("Stale", &list.transform());

  auto rows = [&] {
    std::vector<std::string> texts;
    for (engine::Transform* child : list.transform().children()) {
      // Skips the template, which stays in the list, and rows already marked for destruction,
      // which remain children until the world steps.
      if (&child->object() == &row || child->object().IsDestroying()) continue;
      EXPECT_TRUE(child->object().activeSelf());
      texts.push_back(child->object().GetComponent<TextRow>()->text);
    }
    return texts;
  };
  popup.Populate<std::string, TextRow>(list.transform(), row, {"soap", "towel", "soup"});
  // The template is switched off so that it does not show as a row, while its copies are active.
  EXPECT_FALSE(row.activeSelf());
  EXPECT_EQ(rows(), (Lines{"soap", "towel", "soup"}));
  popup.Populate<std::string, TextRow>(list.transform(), row, {"bed"});
  EXPECT_EQ(rows(), Lines{"bed"});
  popup.Populate<std::string, TextRow>(list.transform(), row, {});
  // Lets the destroyed rows really leave, so that the child count below shows the template alone.
  world.Step(kFrame);
  ASSERT_EQ(list.transform().childCount(), 1u);
  EXPECT_EQ(&list.transform().GetChild(0)->object(), &row);

  support::ExpectLog::Error("Prefab is missing required view component OtherRow.");
  popup.Populate<std::string, OtherRow>(list.transform(), row, {"a", "b"});
  world.Step(kFrame);
  // The template and two copies: the rows are made although the component is missing, and the lack
  // is only logged.
  EXPECT_EQ(list.transform().childCount(), 3u);
}

}  // namespace
}  // namespace game::testing_popups
