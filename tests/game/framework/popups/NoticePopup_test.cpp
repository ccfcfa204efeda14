#include "game/economy/star_level/UICollectiblesSpawner.h"
#include "game/framework/popups/NoticePopupController.h"
#include "game/meta/dev_tools/DevToolsConfig.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/popups/PopupFixture.h"
#include "support/ExpectLog.h"

namespace game::testing_popups {
namespace {

// The authored interface: the root, its layers and the sample notice, shown and closed by its
// button as a player would.
TEST(NoticePopup, TheAuthoredNoticeShowsInItsLayerAndClosesByItsButton) {
  engine::World world;
  RegisterPopupTypes(world.types);
  world.types.Add<game::DevToolsConfig>();
  // The run-wide interface carries the flight of collected icons.
  world.types.Add<game::UICollectiblesSpawner>();
  engine::Assets assets(world, SHELTER_CONTENT_DIR);
  FakePause pause(world);
  world.services.Bind<engine::Assets>(&assets);
  world.services.Bind<FakePause, IPopupPause>(&pause);
  RuntimeUIFeature ui;
  world.services.Inject(&ui);
  ui.Initialize();

  auto* canvas = ui.uiCanvasObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->referenceSize, glm::vec2(1080, 1920));
  EXPECT_NE(ui.PriorityContainer(UI_Priority::Overlay), nullptr);

  auto model = assets.Load<NoticePopupModel>("UI/PopUp/Notice/NoticeModel");
  ASSERT_NE(model, nullptr);
  ui.ShowPopUp("Notice/NoticePopup", model);
  auto* notice = world.FindFirst<NoticePopupController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->transform().parent(), ui.PriorityContainer(model->priority));
  EXPECT_EQ(notice->titleLabel->text, model->title);
  EXPECT_EQ(notice->messageLabel->text, model->message);
  EXPECT_LT(notice->panel->localScale().x, 1);

  engine::Transform* closeAt = notice->transform().Find("Panel/Close");
  ASSERT_NE(closeAt, nullptr);
  closeAt->object().GetComponent<engine::Button>()->Click();  // ignored while the notice is still opening
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(notice->panel->localScale(), engine::Vec3(1));
  EXPECT_EQ(world.time.timeScale, 0);

  // Laid out on the portrait design screen: a centred panel, a finger-sized button inside it,
  // and a backdrop that keeps taps from what lies behind.
  auto& screen = world.GetSystem<engine::UiSystem>();
  screen.ForceLayout();
  engine::UiRectangle panel = notice->panel->object().GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_EQ(panel.centre(), glm::vec2(540, 960));
  engine::UiRectangle button = closeAt->object().GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_GE(button.size.x, 120);
  EXPECT_EQ(panel.Intersect(button).size, button.size);
  EXPECT_EQ(screen.HitTestDesign({40, 40}), &notice->object());

  auto& input = world.GetSystem<engine::Input>();
  for (int tap = 0; tap < 2; ++tap) {
    input.Press(button.centre());
    world.Step(1.0f / 60);
    input.Release(button.centre());
    world.Step(1.0f / 60);
  }
  EXPECT_EQ(world.time.timeScale, 1);
  EXPECT_EQ(notice->popupWindowState(), PopupWindowState::Closing);
  for (int i = 0; i < 40; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(world.FindFirst<NoticePopupController>(), nullptr);
  EXPECT_FALSE(ui.isPopUpOpen());
  EXPECT_EQ(JournalOf(world).lines, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace game::testing_popups
