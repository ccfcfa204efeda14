#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/popups/BasePopupModel.h"
#include "game/framework/popups/IPopupInterstitials.h"
#include "game/framework/popups/IPopupPause.h"
#include "game/framework/popups/PopupWindow.h"
#include "game/framework/popups/PopupWindowState.h"
#include "game/framework/popups/UIItem.h"

namespace game {

/// Base of every popup window. It sits on the root of the popup's template: the runtime UI hands
/// it its model, and it fades and slides the window in and out on real time (so it plays while
/// the game is paused), raises the shown and hidden events, stops game time while it is open
/// when the model asks, requests an interstitial on close when the model asks, and destroys the
/// window once it has gone. Subclasses fill the view in `OnInitialize` and call `PopUpHide` from
/// their close, claim and buy handlers.
template <typename TModel>
class BasePopupController : public BaseController<TModel>, public PopupWindow {
  static_assert(std::is_base_of_v<BasePopupModel, TModel>, "a popup's model is a BasePopupModel");

 public:
  static constexpr float FadeDuration = 0.5f;
  static constexpr float MoveOffset = 50;
  /// The placement of the interstitial that may follow the close.
  static constexpr InterstitialParameterId InterstitialId = InterstitialParameterId::InterstitialOnPopUpClose;

  IPopupPause* _afkFeature = nullptr;
  IPopupInterstitials* _adsFeature = nullptr;
  /// Makes list rows from their template with the rows' services injected.
  engine::Assets* _diInstanceGenerator = nullptr;
  std::shared_ptr<TModel> model;

  /// Stores the model, then fills the view from it.
  void Initialize(std::shared_ptr<TModel> newModel) {
    model = std::move(newModel);
    OnInitialize();
  }

  bool InitializeWith(std::shared_ptr<BasePopupModel> newModel) override {
    auto typed = std::dynamic_pointer_cast<TModel>(newModel);
    if (!typed) return false;
    Initialize(std::move(typed));
    return true;
  }

  /// Plays the show animation, then raises `OnPopUpShown` and, for a pausing model, stops
  /// game time.
  void PopUpShow() override { showSequence_ = ShowSequence(); }

  /// Resumes game time (pausing models), requests the close interstitial (when asked), plays the
  /// hide animation, raises `OnPopUpHide` and destroys the window. Only the first call counts:
  /// a second tap during the fade must not close twice.
  void PopUpHide() {
    if (hiding_) return;
    hiding_ = true;
    hideSequence_ = HideSequence();
  }

  PopupWindowState popupWindowState() const { return _popupWindowState; }
  /// True once `PopUpHide` has been called.
  bool hiding() const { return hiding_; }

  /// Rebuilds a list view: the row template is switched off, every other child of `container`
  /// is destroyed, and one row per item is copied from the template, switched on and handed
  /// its item.
  template <typename TItem, typename TRow>
  void Populate(engine::Transform& container, engine::Object& rowTemplate, const std::vector<TItem>& items) {
    static_assert(std::is_base_of_v<UIItem<TItem>, TRow>, "a row component is a UIItem of the item type");
    rowTemplate.SetActive(false);
    const auto& children = container.children();
    for (size_t i = children.size(); i-- > 0;) {
      engine::Object& child = children[i]->object();
      if (&child != &rowTemplate) this->world().Destroy(child);
    }
    if (_diInstanceGenerator == nullptr) {
      if (!items.empty()) engine::Log::Error("[BasePopupController] No assets to build list rows with");
      return;
    }
    for (const TItem& item : items) {
      engine::Object& row = _diInstanceGenerator->Instantiate(rowTemplate, &container);
      row.SetActive(true);
      if (TRow* view = row.GetComponent<TRow>()) {
        view->InjectData(item);
      } else {
        engine::Log::Error("[BasePopupController] Prefab is missing required view component {}.",
                           engine::ShortTypeName(typeid(TRow)));
      }
    }
  }

  static void Describe(engine::Schema<BasePopupController>& popup) {
    popup.template Base<BaseController<TModel>>()
        .Service(&BasePopupController::_afkFeature)
        .Service(&BasePopupController::_adsFeature)
        .Service(&BasePopupController::_diInstanceGenerator);
  }

 protected:
  PopupWindowState _popupWindowState = PopupWindowState::Inactive;

  /// Fills the view from `model`.
  virtual void OnInitialize() = 0;
  /// Prepares the view for hiding; called after the resume and before the hide animation.
  virtual void ConfigureHide() {}

  /// Fades the window in from transparent while it slides up into place.
  virtual engine::Task ShowAnimation() {
    _popupWindowState = PopupWindowState::Opening;
    engine::CanvasGroup& group = EnsureCanvasGroup();
    group.alpha = 0;
    ShiftDown(MoveOffset);
    showTween_ = engine::Tween::NewSequence(*this);
    showTween_.Append(Fade(group, 1)).Join(Slide(-MoveOffset));
    showTween_.Unscaled();
    co_await showTween_;
  }

  /// Fades the window out while it slides down; nothing to play without a canvas group.
  virtual engine::Task HideAnimation() {
    auto* group = this->object().template GetComponent<engine::CanvasGroup>();
    if (group == nullptr) co_return;
    engine::Sequence hide = engine::Tween::NewSequence(*this);
    hide.Append(Fade(*group, 0)).Join(Slide(MoveOffset));
    hide.Unscaled();
    co_await hide;
  }

  /// The window's canvas group, added when it has none.
  engine::CanvasGroup& EnsureCanvasGroup() {
    if (auto* group = this->object().template GetComponent<engine::CanvasGroup>()) return *group;
    return this->object().template AddComponent<engine::CanvasGroup>();
  }

 private:
  engine::Task ShowSequence() {
    co_await ShowAnimation();
    // A window told to hide while it was still opening keeps closing: it is neither made
    // active nor allowed to stop game time that its hide has already restarted.
    if (!hiding_) _popupWindowState = PopupWindowState::Active;
    OnPopUpShown.Raise();
    if (!hiding_ && model && model->pauseTime && _afkFeature != nullptr) _afkFeature->ActivateAfk();
  }

  engine::Task HideSequence() {
    // The hide starts from wherever the show animation has got to.
    showTween_.Kill();
    if (model && model->interstitialAfterClose && _adsFeature != nullptr)
      _adsFeature->ShowPopupInterstitial(InterstitialId, "Popup_" + this->object().name);
    if (model && model->pauseTime && _afkFeature != nullptr) _afkFeature->DeactivateAfk();
    ConfigureHide();
    co_await HideAnimation();
    OnPopUpHide.Raise();
    this->world().Destroy(this->object());
  }

  engine::TweenHandle Fade(engine::CanvasGroup& group, float to) {
    engine::CanvasGroup* target = &group;
    return engine::Tween::Float(
        group, [target] { return target->alpha; }, [target](float alpha) { target->alpha = alpha; }, to,
        FadeDuration);
  }

  // Interface elements are placed by their anchored position, whose y grows down the screen;
  // other objects by their local position, whose y grows up.
  engine::TweenHandle Slide(float down) {
    if (auto* rect = this->object().template GetComponent<engine::RectTransform>()) {
      return engine::Tween::Float(
          *rect, [rect] { return rect->anchoredPosition.y; },
          [rect](float y) { rect->anchoredPosition.y = y; }, rect->anchoredPosition.y + down, FadeDuration);
    }
    engine::Transform& transform = this->transform();
    return engine::Tween::LocalMoveY(transform, transform.localPosition().y - down, FadeDuration);
  }
  void ShiftDown(float down) {
    if (auto* rect = this->object().template GetComponent<engine::RectTransform>()) {
      rect->anchoredPosition.y += down;
      return;
    }
    engine::Vec3 position = this->transform().localPosition();
    position.y -= down;
    this->transform().SetLocalPosition(position);
  }

  engine::Task showSequence_;
  engine::Task hideSequence_;
  engine::Sequence showTween_;
  bool hiding_ = false;
};

}  // namespace game
