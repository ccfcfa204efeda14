/*
 * Runs the shop popup from setup to closing. OnInitialize picks the offline or the full face, and
 * ConfigureUI then pairs the model's offers with the cards by index and orders the scrolling
 * content. Cards ask back through shopActive, which is true only in the Active state; opening and
 * closing both leave that state, so presses in between are refused. ShowAnimation and
 * HideAnimation drive the same slide in opposite directions. Daily counts live in the save and are
 * copied into the model at setup.
 */
#include "game/meta/shop/ShopController.h"

#include <algorithm>
#include <climits>
#include "engine/content/Assets.h"

#include "engine/async/Tween.h"
#include "engine/core/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/meta/shop/PurchasePanel.h"
#include "game/meta/shop/ShopFeature.h"
#include "game/meta/special_offers/SpecialOfferPanel.h"

namespace game {

namespace {
// An empty or expired handle is skipped, so a face that isn't wired in the scene does no harm
// here.
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* target = object.Get()) target->SetActive(shown);
}
}  // namespace

// A world without a network service counts as reachable, so the full shop shows there. The
// const_cast is needed because this const method sees the world as const.
bool ShopController::Reachable() const {
  auto* network = const_cast<engine::World&>(world()).services.Get<engine::INetwork>();
  return network == nullptr || network->IsReachable();
}

void ShopController::OnInitialize() {
  // Registered before the reachability check, so ShopFeature::CloseShop also reaches a shop
  // showing the offline face.
  if (_shopFeature != nullptr) _shopFeature->shopController = this;
  // Limits must be in place before the cards are set up and before CanActivate is asked below.
  if (model) model->RemoteSyncRvActivations();
  const engine::Handle<engine::Thing> self(this);
  // The offline path returns before ConfigureUI: no card is set up, no daily count is reset and
  // the day's date isn't saved, so a new day is still noticed at the next online opening.
  if (!Reachable()) {
    SetShown(noInternetShop, true);
    SetShown(activeShop, false);
    if (engine::Button* close = CloseButtonInactive.Get())
      close->onClick.AddListener(self, [this] { CloseShop(); });
    return;
  }
  SetShown(activeShop, true);
  SetShown(noInternetShop, false);
  if (engine::Button* close = CloseButton.Get()) {
    close->onClick.AddListener(self, [this] {
      // Checked before CloseShop, which changes the state; repeated presses during closing are
      // therefore not logged.
      if (IsActive() && _analyticsFeature != nullptr)
        _analyticsFeature->LogPopupAction("Close Shop", "CloseShop", "auto", "auto");
      CloseShop();
    });
  }
  ConfigureUI();
  // Runs after ConfigureUI, since that loads today's counts. The first card with a free take left
  // moves the scroll to dailyOffersOffset: with isFirstFree set, a limit of 3 and 0 takes it
  // qualifies, with 1 take it doesn't.
  for (const auto& card : DailyOffers) {
    AdsPurchasePanel* daily = card.Get();
    if (daily == nullptr || daily->PanelOffer == nullptr) continue;
    if (daily->PanelOffer->CanActivate() && daily->PanelOffer->CanFreeActivate()) {
      if (engine::ScrollView* scroll = shopScrollRect.Get()) scroll->SetNormalizedPosition(dailyOffersOffset);
      break;
    }
  }
}

void ShopController::ConfigureUI() {
  if (!model) return;
  // Holds a handle instead of the raw pointer, so a card that outlives the shop gets false rather
  // than reading a dead object.
  auto active = [handle = engine::Handle<ShopController>(this)] {
    ShopController* shop = handle.Get();
    return shop != nullptr && shop->IsActive();
  };
  // The card receives a pointer into the model's vector, so those vectors must not be resized
  // while cards use their offers.
  auto setUp = [&](PurchasePanel* card, const Offer& offer) {
    if (card == nullptr) return;
    card->shopActive = active;
    card->Initialize(&offer);
  };
  // Offers and cards pair by index and the shorter list ends the loop: 5 offers with 3 cards set
  // up the first 3.
  for (size_t i = 0; i < model->GemOffers.size() && i < GemOffers.size(); ++i)
    setUp(GemOffers[i].Get(), model->GemOffers[i]);
  // Read once, before SaveDailyOffersUseTime at the end stores the current date; asking after that
  // would hide the new day and the counts would not reset.
  const bool newDay = _shopFeature != nullptr && _shopFeature->IsDailyOffersFree();
  for (size_t i = 0; i < model->DailyOffers.size() && i < DailyOffers.size(); ++i) {
    // A reference, because the count has to land in the model that the card's offer pointer leads
    // to.
    AdsOffer& offer = model->DailyOffers[i];
    if (_saveFeature != nullptr) {
      offer.activates = _saveFeature->Load(offer.DailyOfferId, 0, SaveFileVariant::FlopHouseSpecific);
      // A new day overrides the loaded count and saves the zero. An offer at 3 of 3 stays used up
      // within the day and starts again at 0 of 3 on the next.
      if (newDay) {
        offer.activates = 0;
        _saveFeature->Save(0, offer.DailyOfferId, SaveFileVariant::FlopHouseSpecific);
      }
    }
    setUp(DailyOffers[i].Get(), offer);
  }
  for (size_t i = 0; i < model->MoneyOffers.size() && i < MoneyOffers.size(); ++i)
    setUp(MoneyOffers[i].Get(), model->MoneyOffers[i]);
  for (const auto& handle : SpecialOffers) {
    SpecialOfferPanel* card = handle.Get();
    // Only cards not yet bought get the callback that closes the shop on purchase.
    if (card == nullptr || card->CheckBought()) continue;
    card->OnPurchase = [self = engine::Handle<ShopController>(this)] {
      if (ShopController* shop = self.Get()) shop->CloseShop();
    };
  }
  SortContentLayout();
  if (_shopFeature != nullptr) _shopFeature->SaveDailyOffersUseTime();
}

// Reorders the content's children to follow desiredOffersOrder, matching by object name.
void ShopController::SortContentLayout() {
  engine::Transform* content = contentParent.Get();
  if (content == nullptr || !model) return;
  // Works on a copy, because SetSiblingIndex changes the child list being read.
  std::vector<engine::Transform*> children(content->children().begin(), content->children().end());
  auto rank = [&](engine::Transform* child) {
    const auto& order = model->desiredOffersOrder;
    auto found = std::find(order.begin(), order.end(), child->object().name);
    // Unlisted names rank last, and the stable sort keeps their relative order. With the default
    // order, children X, --GemOffers--, --MoneyOffers-- rank INT_MAX, 3, 0 and end as
    // --MoneyOffers--, --GemOffers--, X.
    return found == order.end() ? INT_MAX : static_cast<int>(found - order.begin());
  };
  std::stable_sort(children.begin(), children.end(),
                   [&](engine::Transform* a, engine::Transform* b) { return rank(a) < rank(b); });
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void ShopController::CloseShop() {
  if (!IsActive()) return;
  // Set before hiding, so a second call stops at the check above and cards refuse presses at once.
  _popupWindowState = PopupWindowState::Closing;
  PopUpHide();
}

void ShopController::ShowSpecialOffer(std::string path) {
  if (!IsActive()) return;
  _popupWindowState = PopupWindowState::Closing;
  if (_analyticsFeature != nullptr) {
    // Logged before the path is moved into ShowPopUp below.
    _analyticsFeature->LogPopupAction("ShopController", "ShopButton (Type: SpecialOffer,id: " + path + ")",
                                      "UI_Top", "-");
  }
  if (_runtimeUIFeature != nullptr) {
    auto fromShop = std::make_shared<NoPopupModel>();
    // Marks the offer's popup as opened from the shop, asking for the shop to be reopened.
    fromShop->reopenShop = true;
    _runtimeUIFeature->ShowPopUp(std::move(path), fromShop, nullptr, nullptr, true);
  }
  PopUpHide();
}

engine::Task ShopController::PanelIn(engine::Object* panel) {
  co_await SlidePanel(panel, true, appearAnimationDuration, showMoveEasing, showFadeEasing);
}

engine::Task ShopController::PanelOut(engine::Object* panel) {
  co_await SlidePanel(panel, false, disappeareAnimationDuration, hideMoveEasing, hideFadeEasing);
}

engine::Task ShopController::SlidePanel(engine::Object* panel, bool in, float seconds, engine::Ease move,
                                        engine::Ease fade) {
  // An empty handle in the panel list arrives here as null and its task simply ends.
  if (panel == nullptr) co_return;
  auto* rect = panel->GetComponent<engine::RectTransform>();
  auto* group = panel->GetComponent<engine::CanvasGroup>();
  // The fade needs a CanvasGroup, so a panel without one gets it here and keeps it for later
  // slides.
  if (group == nullptr) group = &panel->AddComponent<engine::CanvasGroup>();
  group->alpha = in ? 0.0f : 1.0f;
  engine::Sequence slide = engine::Tween::NewSequence(*panel);
  if (rect != nullptr) {
    // In: from the distance to the left back to its place; out: from its place to the left.
    const float shift = static_cast<float>(AppearMoveDistance);
    // The target is read before the next line shifts the panel. At x 100 with a distance of 50,
    // sliding in runs from 50 to 100 and sliding out from 100 to 50.
    const float to = in ? rect->anchoredPosition.x : rect->anchoredPosition.x - shift;
    if (in) rect->anchoredPosition.x -= shift;
    slide.Join(engine::Tween::Float(
                   *rect, [rect] { return rect->anchoredPosition.x; },
                   [rect](float v) { rect->anchoredPosition.x = v; }, to, seconds)
                   .Eased(move));
  }
  // Joined even when there is no RectTransform, so such a panel still fades in place.
  slide.Join(engine::Tween::Float(
                 *group, [group] { return group->alpha; }, [group](float v) { group->alpha = v; },
                 in ? 1.0f : 0.0f, seconds)
                 .Eased(fade));
  slide.Unscaled();
  co_await slide;
}

// Makes the tasks for all panels before awaiting the first, and finishes only when the last has
// ended. While the state is Opening, CloseShop does nothing.
engine::Task ShopController::ShowAnimation() {
  _popupWindowState = PopupWindowState::Opening;
  std::vector<engine::Task> running;
  for (const auto& panel : _offersPanels) running.push_back(PanelIn(panel.Get()));
  for (auto& task : running) co_await task;
}

engine::Task ShopController::HideAnimation() {
  std::vector<engine::Task> running;
  for (const auto& panel : _offersPanels) running.push_back(PanelOut(panel.Get()));
  // The background leaves with the panels, although ShowAnimation doesn't slide it in.
  running.push_back(PanelOut(_background.Get()));
  for (auto& task : running) co_await task;
}

// The four easings aren't listed, so they keep their defaults from the class.
void ShopController::Describe(engine::Schema<ShopController>& popup) {
  popup.Base<BasePopupController<ShopPopupModel>>()
      .Field("activeShop", &ShopController::activeShop)
      .Field("noInternetShop", &ShopController::noInternetShop)
      .Field("shopScrollRect", &ShopController::shopScrollRect)
      .Field("contentParent", &ShopController::contentParent)
      .Field("GemOffers", &ShopController::GemOffers)
      .Field("DailyOffers", &ShopController::DailyOffers)
      .Field("MoneyOffers", &ShopController::MoneyOffers)
      .Field("SpecialOffers", &ShopController::SpecialOffers)
      .Field("CloseButton", &ShopController::CloseButton)
      .Field("CloseButtonInactive", &ShopController::CloseButtonInactive)
      .Field("_background", &ShopController::_background)
      .Field("_offersPanels", &ShopController::_offersPanels)
      .Field("dailyOffersOffset", &ShopController::dailyOffersOffset)
      .Field("appearAnimationDuration", &ShopController::appearAnimationDuration)
      .Field("disappeareAnimationDuration", &ShopController::disappeareAnimationDuration)
      .Field("AppearMoveDistance", &ShopController::AppearMoveDistance)
      .Service(&ShopController::_shopFeature)
      .Service(&ShopController::_runtimeUIFeature)
      .Service(&ShopController::_saveFeature)
      .Service(&ShopController::_analyticsFeature)
      .Operation("CloseShop", &ShopController::CloseShop)
      .Operation("ShowSpecialOffer", &ShopController::ShowSpecialOffer);
}

}  // namespace game
