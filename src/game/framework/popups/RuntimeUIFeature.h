#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseFeature.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/framework/popups/UI_Priority.h"
#include "game/framework/scene/IOverlayUi.h"

namespace engine {
class Asset;
class Assets;
class Object;
class Transform;
}  // namespace engine

namespace game {

/// The run-wide interface root. It makes the UI root once at start, one layer container per
/// `UI_Priority` under it and the common interface; everything else places its screen elements
/// through it by resource path and layer, and every popup window is shown through it, one at a
/// time: a request made while a popup is open waits in the priority queue or the regular queue
/// (the priority queue is served first) until the open one has gone. The root and all under it
/// survive scene loads.
class RuntimeUIFeature : public BaseFeature<>, public IOverlayUi {
 public:
  static constexpr std::string_view RootPath = "UI/--- Runtime UI ---";
  static constexpr std::string_view ContainerPath = "UI/Common/CommonUIContainer";
  static constexpr std::string_view PopUpFolder = "UI/PopUp/";

  /// A show request that waits for the open popup to go; run, it asks again with the same values.
  struct DeferredPopUp {
    std::string popupPath;
    std::shared_ptr<BasePopupModel> model;
    std::function<void()> onShow;
    std::function<void()> onHide;
    bool priorityPopup = false;
  };

  /// The object of the common interface that flies collected icons about the screen.
  engine::Handle<engine::Object> CollectiblesSpawner;

  /// Makes the root, the layer containers and the common interface; called once at start-up.
  void Initialize();

  /// A new copy of the template at `path`, placed in the layer's container (under the root when
  /// the layer has none), its services injected; nullptr when the path names no template.
  engine::Object* GenerateUIElement(std::string_view path, UI_Priority priority);
  /// Loading overlays of the exits go on the topmost layer.
  engine::Object* PlaceOverlay(std::string_view path) override {
    return GenerateUIElement(path, UI_Priority::Overlay);
  }

  /// Shows the popup "UI/PopUp/" + `popupPath` in the layer its model names, or queues the
  /// request while another popup is open. A request without a model is dropped. `onShow` runs
  /// once the popup has been shown, `onHide` once it has gone (before the next one is shown).
  void ShowPopUp(std::string popupPath, std::shared_ptr<BasePopupModel> model,
                 std::function<void()> onShow = nullptr, std::function<void()> onHide = nullptr,
                 bool priorityPopup = false);

  bool isPopUpOpen() const { return _isPopUpOpen; }
  size_t QueuedPopUpCount() const { return _priorityPopUps.size() + _regularPopUps.size(); }
  engine::Object* uiCanvasObject() const;
  engine::Transform* PriorityContainer(UI_Priority priority) const;

  static void Describe(engine::Schema<RuntimeUIFeature>& feature) {
    feature.Base<BaseFeature<>>().Service(&RuntimeUIFeature::_diInstanceGenerator);
  }

 private:
  /// Shows the first waiting request, priority queue first; the rest wait for the next close.
  void TryToNextPopUp();
  /// A popup that cannot be shown must not hold the queue.
  void DropPopUp(engine::Object* created);
  bool DevToolsEnabled() const;

  /// Instantiates templates with their components' services injected.
  engine::Assets* _diInstanceGenerator = nullptr;
  engine::Handle<engine::Object> _uiCanvasObject;
  std::map<UI_Priority, engine::Handle<engine::Transform>> _uiPriorityContainers;
  /// The developer tools' switch; read by field name, as it belongs to the developer tools.
  std::shared_ptr<engine::Asset> _devToolsConfig;
  std::deque<DeferredPopUp> _priorityPopUps;
  std::deque<DeferredPopUp> _regularPopUps;
  bool _isPopUpOpen = false;
};

}  // namespace game
