/*
 * Builds the layered interface at start-up and runs popups through it one at a time. ShowPopUp
 * either queues a request or creates the window, hands it the model and starts it. The window's
 * hide signal, or DropPopUp after a failure, clears the shared open flag and calls TryToNextPopUp,
 * which feeds the next waiting request back into ShowPopUp. Initialize has to come first, because
 * elements are parented to the containers it creates.
 */
#include "game/framework/popups/RuntimeUIFeature.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/World.h"
#include "game/framework/popups/PopupWindow.h"

namespace game {

void RuntimeUIFeature::Initialize() {
  if (_diInstanceGenerator == nullptr) {
    engine::Log::Error("[RuntimeUIFeature] No assets to build the interface from");
    return;
  }
  engine::World& world = _diInstanceGenerator->world();
  engine::Object* root = _diInstanceGenerator->Instantiate(RootPath);
  if (root == nullptr) {
    engine::Log::Error("[RuntimeUIFeature] No UI root at \"{}\"; the layers go under a bare object",
                       RootPath);
    // Dropping the first three characters removes "UI/", so the bare object is named "--- Runtime
    // UI ---".
    root = &world.CreateObject(std::string(RootPath.substr(3)));
  }
  world.KeepAcrossLoads(*root);
  _uiCanvasObject = root;

  _devToolsConfig = _diInstanceGenerator->LoadAsset("Configs/DevToolsConfig", nullptr);

  const auto names = EnumNames(UI_Priority{});
  // The index doubles as the enum value, so EnumNames must list the layers in declaration order. A
  // layer whose container fails stays out of the map, and its elements go under the root.
  for (size_t i = 0; i < names.size(); ++i) {
    engine::Object* container = _diInstanceGenerator->Instantiate(ContainerPath, &root->transform());
    if (container == nullptr) continue;
    container->name = std::string(names[i]) + "Container";
    _uiPriorityContainers[static_cast<UI_Priority>(i)] = &container->transform();
  }

  if (DevToolsEnabled()) GenerateUIElement("UI/Common/DevTools", UI_Priority::High);
  GenerateUIElement("UI/Common/OffScreenIndicator Panel", UI_Priority::Low);
  // The flight of collected icons is looked up on this object by whoever flies them.
  CollectiblesSpawner = GenerateUIElement("UI/Common/CollectiblesSpawner", UI_Priority::Middle);
}

// A missing config, type, field or getter counts as switched off.
bool RuntimeUIFeature::DevToolsEnabled() const {
  if (!_devToolsConfig || _devToolsConfig->type() == nullptr) return false;
  const engine::FieldInfo* field = _devToolsConfig->type()->FindField("IsDevToolsEnabled");
  return field != nullptr && field->get && field->get(_devToolsConfig.get()).AsBool();
}

engine::Object* RuntimeUIFeature::GenerateUIElement(std::string_view path, UI_Priority priority) {
  if (_diInstanceGenerator == nullptr) {
    engine::Log::Error("[RuntimeUIFeature] No assets to create \"{}\" from", path);
    return nullptr;
  }
  engine::Transform* parent = PriorityContainer(priority);
  if (parent == nullptr) {
    engine::Object* root = uiCanvasObject();
    parent = root != nullptr ? &root->transform() : nullptr;
  }
  return _diInstanceGenerator->Instantiate(path, parent);
}

void RuntimeUIFeature::ShowPopUp(std::string popupPath, std::shared_ptr<BasePopupModel> model,
                                 std::function<void()> onShow, std::function<void()> onHide,
                                 bool priorityPopup) {
  engine::Log::Info("[RuntimeUIFeature] Trying to show pop up for {}", popupPath);
  if (!model) return;
  if (_isPopUpOpen) {
    auto& queue = priorityPopup ? _priorityPopUps : _regularPopUps;
    queue.push_back(
        {std::move(popupPath), std::move(model), std::move(onShow), std::move(onHide), priorityPopup});
    return;
  }
  // Set before anything is created, so a request made while this window is being built or filled
  // is queued.
  _isPopUpOpen = true;
  std::string path = std::string(PopUpFolder) + popupPath;
  engine::Object* created = GenerateUIElement(path, model->priority);
  if (created == nullptr) {
    engine::Log::Error("[RuntimeUIFeature] No popup template at \"{}\"", path);
    DropPopUp(nullptr);
    return;
  }
  auto* window = created->GetComponent<PopupWindow>();
  if (window == nullptr) {
    engine::Log::Error("[RuntimeUIFeature] Popup \"{}\" has no popup controller", path);
    DropPopUp(created);
    return;
  }
  if (!window->InitializeWith(model)) {
    engine::Log::Error("[RuntimeUIFeature] Popup \"{}\" does not show a {}", path,
                       model->type() != nullptr ? model->type()->name : std::string("model of this kind"));
    DropPopUp(created);
    return;
  }
  if (onShow) window->OnPopUpShown.Add(std::move(onShow));
  // The flag is still set while onHide runs, so a popup requested there is queued rather than
  // shown at once. With a priority request already waiting, that one goes first.
  window->OnPopUpHide.Add([this, onHide = std::move(onHide)] {
    if (onHide) onHide();
    _isPopUpOpen = false;
    TryToNextPopUp();
  });
  window->PopUpShow();
}

// The failed request's onShow and onHide are not called. If the next request fails too, it comes
// back here, until one is shown or both queues are empty.
void RuntimeUIFeature::DropPopUp(engine::Object* created) {
  if (created != nullptr) created->world().Destroy(*created);
  _isPopUpOpen = false;
  TryToNextPopUp();
}

void RuntimeUIFeature::TryToNextPopUp() {
  auto* queue = !_priorityPopUps.empty()  ? &_priorityPopUps
                : !_regularPopUps.empty() ? &_regularPopUps
                                          : nullptr;
  if (queue == nullptr) return;
  // Taken off the queue before it is shown, since a failure inside ShowPopUp re-enters this method
  // and must find the following request at the front.
  DeferredPopUp next = std::move(queue->front());
  queue->pop_front();
  ShowPopUp(std::move(next.popupPath), std::move(next.model), std::move(next.onShow), std::move(next.onHide),
            next.priorityPopup);
}

engine::Object* RuntimeUIFeature::uiCanvasObject() const { return _uiCanvasObject.Get(); }

engine::Transform* RuntimeUIFeature::PriorityContainer(UI_Priority priority) const {
  auto it = _uiPriorityContainers.find(priority);
  return it != _uiPriorityContainers.end() ? it->second.Get() : nullptr;
}

}  // namespace game
