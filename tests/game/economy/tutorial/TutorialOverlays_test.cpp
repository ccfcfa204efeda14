/*
 * Tests two tutorial hints: a hand that swings along a path, and an overlay that scales up after a
 * delay. Both are checked by stepping time to known moments of their animation.
 */
#include <gtest/gtest.h>

#include "engine/async/Tweens.h"
#include "game/economy/tutorial/CelebrityTutorialHintActivator.h"
#include "game/economy/tutorial/HintHandController.h"
#include "game/framework/timers/FeatureWorld.h"

namespace {

TEST(HintHand, SwingsBackAndForthOnRealTimeUntilDisabled) {
  support::FeatureWorld game;
  engine::Object& hand = game.world.CreateObject("Hand");
  auto& rect = hand.AddComponent<engine::RectTransform>();
  auto& controller = hand.AddComponent<game::HintHandController>();
  game.world.time.timeScale = 0;
  // One short frame lets the controller start and pick up the rect on its own object.
  game.Step(1.0f / 60);
  ASSERT_EQ(controller.targetRect.Get(), &rect);
  // Four quarter steps make one leg of 0.83 s; two legs lead out, and the eight steps further down
  // cover the way back.
  game.Step(0.83f / 4, 4);
  EXPECT_NEAR(rect.anchoredPosition.x, -64, 1) << "it reaches the first point while the game is paused";
  game.Step(0.83f / 4, 4);
  EXPECT_NEAR(rect.anchoredPosition.x, -146.6f, 1);
  game.Step(0.83f / 4, 8);
  EXPECT_NEAR(rect.anchoredPosition.x, 0, 1) << "and swings back to where it started";
  EXPECT_TRUE(controller.activeSequence.IsActive());

  hand.SetActive(false);
  EXPECT_FALSE(controller.activeSequence.IsActive());
  // Disabling leaves the hand where it is, without a jump back to the start.
  glm::vec2 stopped = rect.anchoredPosition;
  game.Step(0.5f, 4);
  EXPECT_EQ(rect.anchoredPosition, stopped);
  hand.SetActive(true);
  EXPECT_TRUE(controller.activeSequence.IsActive()) << "enabling builds it again";
}

TEST(CelebrityOverlay, ComesUpOnceAfterItsDelayAndGoesWhenRemoved) {
  support::FeatureWorld game;
  auto& activator = game.world.CreateObject("Stage").AddComponent<game::CelebrityTutorialHintActivator>();
  activator.TutorialHintSetActive(true);
  engine::Object* overlay = activator.overlay.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->transform().parent(), game.Layer(game::UI_Priority::High));
  activator.ActivateCelebrityTutorialHint();
  EXPECT_EQ(activator.overlay.Get(), overlay) << "one overlay at a time";
  // 20 steps of 0.05 s make 1 s, still inside the delay. The next 20 reach 2 s, which leaves 0.5 s
  // for the scaling.
  game.Step(0.05f, 20);
  EXPECT_FLOAT_EQ(overlay->transform().localScale().x, 0) << "it waits 1.5 s";
  game.Step(0.05f, 20);
  EXPECT_NEAR(overlay->transform().localScale().x, 1, 1e-4f);
  activator.TutorialHintSetActive(false);
  game.Step(0.02f);
  EXPECT_EQ(activator.overlay.Get(), nullptr);
  EXPECT_EQ(game.world.Find("CelebrityHint"), nullptr);
}

}  // namespace
