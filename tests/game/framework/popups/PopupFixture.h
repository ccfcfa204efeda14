#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/scene/World.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/framework/popups/IPopupInterstitials.h"
#include "game/framework/popups/IPopupPause.h"
#include "game/framework/popups/PopupTypes.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "support/TempContent.h"

namespace game::testing_popups {

/// What happened, in order, across the popups and services of one test world.
struct Journal {
  std::vector<std::string> lines;
};

inline Journal& JournalOf(engine::World& world) { return world.Statics<Journal>(); }

/// The idle guard as popups see it: it really stops and restarts game time.
class FakePause : public IPopupPause {
 public:
  explicit FakePause(engine::World& world) : world_(world) {}
  void ActivateAfk() override {
    JournalOf(world_).lines.push_back("pause");
    world_.time.timeScale = 0;
  }
  void DeactivateAfk() override {
    JournalOf(world_).lines.push_back("resume");
    world_.time.timeScale = 1;
  }

 private:
  engine::World& world_;
};

class FakeInterstitials : public IPopupInterstitials {
 public:
  std::vector<std::string> locations;
  std::vector<InterstitialParameterId> placements;
  void ShowPopupInterstitial(InterstitialParameterId placement, const std::string& location) override {
    placements.push_back(placement);
    locations.push_back(location);
  }
};

/// Stands in for the developer tools' switch, which the runtime UI reads by field name.
class DevToolsConfig : public engine::Asset {
 public:
  bool IsDevToolsEnabled = false;
  static void Describe(engine::Schema<DevToolsConfig>& config) {
    config.Field("IsDevToolsEnabled", &DevToolsConfig::IsDevToolsEnabled);
  }
};

/// A popup that notes when it is filled from its model.
class TestPopup : public BasePopupController<NoPopupModel> {
 public:
  static void Describe(engine::Schema<TestPopup>& popup) { popup.Base<BasePopupController<NoPopupModel>>(); }

 protected:
  void OnInitialize() override { JournalOf(world()).lines.push_back("init " + object().name); }
};

/// A popup that replaces the show animation with none and so never gets a canvas group.
class InstantPopup : public BasePopupController<NoPopupModel> {
 public:
  static void Describe(engine::Schema<InstantPopup>& popup) {
    popup.Base<BasePopupController<NoPopupModel>>();
  }

 protected:
  void OnInitialize() override {}
  engine::Task ShowAnimation() override { co_return; }
};

/// A world with the runtime UI initialised over a small content folder: the root, the layer
/// container, the developer tools switched on, popups "A", "B", "C" (A is an interface element), one without
/// an animation, one without a controller and one for another kind of model.
class PopupTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  PopupTest() {
    RegisterPopupTypes(world.types);
    world.types.Add<TestPopup>().Add<InstantPopup>().Add<DevToolsConfig>();
    content.Write("Configs/DevToolsConfig", {{"type", "DevToolsConfig"}, {"IsDevToolsEnabled", true}});
    content.Write("UI/Common/DevTools", {{"object", {{"name", "DevTools"}}}});
    content.Write("UI/--- Runtime UI ---", {{"object", {{"name", "--- Runtime UI ---"}}}});
    content.Write("UI/Common/CommonUIContainer", {{"object", {{"name", "CommonUIContainer"}}}});
    content.Write("UI/PopUp/A", Popup("A", "TestPopup", true));
    content.Write("UI/PopUp/B", Popup("B", "TestPopup"));
    content.Write("UI/PopUp/C", Popup("C", "TestPopup"));
    content.Write("UI/PopUp/Instant", Popup("Instant", "InstantPopup"));
    content.Write("UI/PopUp/Notice", Popup("Notice", "NoticePopupController"));
    content.Write("UI/PopUp/Bare", {{"object", {{"name", "Bare"}}}});
    world.services.Bind<engine::Assets>(&assets);
    world.services.Bind<FakePause, IPopupPause>(&pause);
    world.services.Bind<FakeInterstitials, IPopupInterstitials>(&ads);
    world.services.Inject(&ui);
    ui.Initialize();
  }

  static nlohmann::json Popup(const std::string& name, const std::string& controller, bool element = false) {
    nlohmann::json components = nlohmann::json::array();
    if (element) components.push_back({{"type", "RectTransform"}});
    components.push_back({{"type", controller}});
    return {{"object", {{"name", name}, {"components", components}}}};
  }

  std::shared_ptr<NoPopupModel> Model(bool pauseTime = false, UI_Priority priority = UI_Priority::Middle) {
    auto model = assets.Make<NoPopupModel>();
    model->pauseTime = pauseTime;
    model->priority = priority;
    return model;
  }

  /// Shows a popup whose shown and hidden callbacks are noted as "shown NOTE" and "hidden NOTE".
  void Show(const std::string& path, const std::string& note, bool priority = false,
            std::shared_ptr<NoPopupModel> model = nullptr) {
    ui.ShowPopUp(
        path, model ? model : Model(), [this, note] { Note("shown " + note); },
        [this, note] { Note("hidden " + note); }, priority);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += kFrame) world.Step(kFrame);
  }

  /// The popups on screen, not counting those already on their way out.
  std::vector<PopupWindow*> OpenPopups() {
    std::vector<PopupWindow*> open;
    for (PopupWindow* window : world.FindAll<PopupWindow>()) {
      if (!dynamic_cast<engine::Component*>(window)->IsDestroying()) open.push_back(window);
    }
    return open;
  }
  TestPopup* OpenTestPopup() { return world.FindFirst<TestPopup>(); }

  /// Closes the one open test popup and waits for it to be gone.
  void CloseOpen() {
    TestPopup* open = OpenTestPopup();
    ASSERT_NE(open, nullptr);
    open->PopUpHide();
    Run(0.6f);
  }

  void Note(const std::string& line) { JournalOf(world).lines.push_back(line); }
  std::vector<std::string>& Noted() { return JournalOf(world).lines; }

  engine::World world;
  support::TempContent content;
  engine::Assets assets{world, content.root()};
  FakePause pause{world};
  FakeInterstitials ads;
  RuntimeUIFeature ui;
};

}  // namespace game::testing_popups
