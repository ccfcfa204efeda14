/*
 * Exercises the corner panel and the two controllers that feed it and the timer registry. The
 * panel hangs in the low interface layer, and both timer cards and notices become its children, so
 * the tests count children to see what was spawned or removed. The offers controller works on the
 * timer feature instead and shows no card here.
 */
#include "game/framework/timers/CornerTimersFeature.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/FeatureWorld.h"
#include "game/framework/timers/SpawnNotifyController.h"
#include "game/framework/timers/TimersByOffersController.h"
#include "support/ExpectLog.h"

namespace game {
namespace {

class CornerTimersFeatureTest : public testing::Test {
 protected:
  CornerTimersFeatureTest() {
    // The world's services own both features; the fixture only refers to them. The order of the
    // members matters, because Make needs a finished `game`.
    timers.Initialize();
    corner.Initialize();
  }

  support::FeatureWorld game;
  TimerFeature& timers = game.Make<TimerFeature>();
  CornerTimersFeature& corner = game.Make<CornerTimersFeature>();
};

TEST_F(CornerTimersFeatureTest, PanelSitsInTheLowLayerAndTimersAndNoticesGoIntoIt) {
  engine::Object* panel = corner.panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform().parent(), game.Layer(UI_Priority::Low));

  // Takes the bare id, which ends up in the object name as "CornerTimer_Celebrity". SpawnNotify is
  // given the full name of its notice instead.
  engine::Object* timer = corner.SpawnCornerTimer("Celebrity");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->name, "CornerTimer_Celebrity");
  EXPECT_EQ(timer->transform().parent(), &panel->transform());
  engine::Object* notice = corner.SpawnNotify("Notify_NewEvent");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->transform().parent(), &panel->transform());
  EXPECT_EQ(panel->transform().childCount(), 2u);
  // Local values are kept: the card keeps its authored size and place inside the panel.
  auto* rect = timer->GetComponent<engine::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta, glm::vec2(320, 110));
}

TEST_F(CornerTimersFeatureTest, UnknownTemplateGivesNothing) {
  EXPECT_EQ(corner.SpawnCornerTimer("NoSuchTimer"), nullptr);
  EXPECT_EQ(corner.SpawnNotify("NoSuchNotice"), nullptr);
  // A failed spawn must not leave an empty object behind in the panel.
  EXPECT_EQ(corner.panel()->transform().childCount(), 0u);
}

TEST_F(CornerTimersFeatureTest, NotifyControllerKeepsOneNoticeAndRemovesItWhenDisabled) {
  engine::Object& owner = game.world.CreateObject("Stage");
  auto& notify = owner.AddComponent<SpawnNotifyController>(
      [](SpawnNotifyController& each) { each.notifyName = "Notify_NewEvent"; });
  notify.SpawnNotify();
  engine::Object* first = notify.notify();
  ASSERT_NE(first, nullptr);
  // A request while a notice is standing is ignored, and the controller goes on holding the same
  // object.
  notify.SpawnNotify();
  EXPECT_EQ(notify.notify(), first);
  game.Step(0.1f);
  EXPECT_EQ(corner.panel()->transform().childCount(), 1u);

  owner.SetActive(false);
  // A frame is stepped before counting, so that the removal has taken effect in the panel. The
  // same holds after DestroyNotify below.
  game.Step(0.1f);
  EXPECT_EQ(corner.panel()->transform().childCount(), 0u);

  // Once gone, the next request makes a new one.
  owner.SetActive(true);
  notify.SpawnNotify();
  ASSERT_NE(notify.notify(), nullptr);
  notify.DestroyNotify();
  game.Step(0.1f);
  EXPECT_EQ(corner.panel()->transform().childCount(), 0u);
}

TEST_F(CornerTimersFeatureTest, OfferTimersAreRegisteredAndStartedAtCreationOrAfterTheirDelay) {
  std::vector<OfferTimer> offers = {{"starter_pack", 3600}, {"gem_pack", 600}};
  // Registered first with 5 seconds. The offer's 600 must not replace it, yet the controller still
  // has to start it.
  timers.AddTimer(TimerType::Simple, "gem_pack", 5);  // already there: kept as it is
  game.world.CreateObject("Offers").AddComponent<TimersByOffersController>(
      [&](TimersByOffersController& each) { each.offersUninstantiated = offers; });
  // No frame has been stepped: creating the component is enough to register and start the offers.
  ASSERT_NE(timers.GetTimer("starter_pack"), nullptr);
  EXPECT_TRUE(timers.GetTimer("starter_pack")->IsRunning());
  EXPECT_TRUE(timers.GetTimer("starter_pack")->IsUnscaledUpdate);
  EXPECT_EQ(timers.GetTimer("gem_pack")->Duration(), 5);
  EXPECT_TRUE(timers.GetTimer("gem_pack")->IsRunning());

  auto& later = game.world.CreateObject("Later").AddComponent<TimersByOffersController>(
      [&](TimersByOffersController& each) {
        each.offersUninstantiated = {{"late_offer", 60}};
        // Turns off the registration at creation, which leaves it to the explicit delayed call.
        each.isInstantiateOnAwake = false;
      });
  EXPECT_EQ(timers.GetTimer("late_offer"), nullptr);
  static_cast<void>(later.InstantiateTimersAfterDelay(1));
  // Three frames of 0.25 s make 0.75 s, short of the one-second delay. The two frames further down
  // bring it to 1.25 s.
  game.Step(0.25f, 3);
  EXPECT_EQ(timers.GetTimer("late_offer"), nullptr);
  game.Step(0.25f, 2);
  ASSERT_NE(timers.GetTimer("late_offer"), nullptr);
  EXPECT_TRUE(timers.GetTimer("late_offer")->IsRunning());
}

}  // namespace
}  // namespace game
