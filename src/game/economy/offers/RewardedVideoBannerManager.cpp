/*
 * Runs one offer at a time on a banner view and keeps the others waiting in line. ShowBanner
 * displays the offer or queues it; a purchase, a free grant, a video answer and the close button
 * lead to CloseBanner, which then shows the next live offer. currentConfig and _isBannerActive
 * track the offer being shown, and the button methods act on currentConfig. ShowBannerWithResult
 * adds a result that Complete settles once, so the first outcome counts. Init has to run before
 * the buttons respond.
 */
#include "game/economy/offers/RewardedVideoBannerManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currency_bar/IShopOpener.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/kit/formatting/CustomColors.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {
namespace {

constexpr const char* kRequiredClick = "requiredClick";

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// The queue holds handles, so an offer destroyed while waiting is skipped later by CloseBanner.
// The same offer can be queued more than once.
void RewardedVideoBannerManager::ShowBanner(RewardedVideoConfig* offer) {
  if (offer == nullptr) return;
  if (_isBannerActive) {
    pending_.emplace_back(offer);
    return;
  }
  Show(*offer);
}

void RewardedVideoBannerManager::Show(RewardedVideoConfig& offer) {
  SetShown(RV_BannerUI, true);
  // Set before onBannerAppear and the reports below: AnalyticsRvAvailable looks up the offer here,
  // and a listener that calls ShowBanner has to find the banner active so that its offer is
  // queued.
  currentConfig = &offer;
  _isBannerActive = true;

  if (engine::ImageView* icon = Icon.Get(); icon != nullptr && !offer.icon.empty()) {
    icon->sprite = offer.icon;
    icon->transform().SetLocalScale({offer.IconScale.x, offer.IconScale.y, 0});
  }
  const bool spree = offer.SpreeUse();
  RichTextWriter::TryToWrite(HeaderText.Get(), offer.HeaderText());
  RichTextWriter::TryToWrite(DescriptionText.Get(), offer.DescriptionText(), !spree);
  RichTextWriter::TryToWrite(AdditionalDescriptionText.Get(), offer.AdditionalDescriptionText());
  RichTextWriter::TryToWrite(CyrrencyCostText.Get(), std::to_string(offer.CurrencyCost()));
  RichTextWriter::TryToWrite(TimerText.Get(), std::to_string(offer.TimerDuration() / 60) + " min",
                             offer.WithTimer());

  SetShown(TimerRedLine, spree);
  RichTextWriter::TryToWrite(SpreeTimerText.Get(),
                             RewardedVideoConfig::TimerToString(offer.CalculatePreviousDuration()), spree);
  // Has to follow the plain header and timer, which it overwrites.
  if (spree) {
    RichTextWriter::TryToWrite(HeaderText.Get(), offer.SpreeHeaderText());
    RichTextWriter::TryToWrite(TimerText.Get(),
                               RewardedVideoConfig::TimerToString(offer.CalculateCurrentDuration()));
  }

  SetShown(DefaultButtonGroup, !freeBuy);
  if (engine::Button* free = GetFreeButton.Get()) free->object().SetActive(freeBuy);
  // Each shown offer overwrites the flag, so a value set earlier lasts only until the next Show.
  DisableOnClose = offer.DisableOnClose();

  CurrencyManager* gems = CurrencyManager::BaseInstance(world());
  // Only the price text changes when the player cannot pay. BuyButton is not disabled here, so a
  // press still reaches TryToBuy and its shop redirect.
  if (gems == nullptr || !gems->CanBuy(offer.CurrencyCost())) {
    RichTextWriter::TryToWrite(CyrrencyCostText.Get(), std::to_string(offer.CurrencyCost()),
                               CustomColors::lightRed);
  }
  if (engine::ImageView* sprite = BuyButtonSprite.Get()) sprite->colour = engine::Color(0, 0, 0, 0);

  onBannerAppear.Invoke();
  if (_analyticsFeature != nullptr) _analyticsFeature->ActivatePopUp_FromScene(offer.Location());
  if (offer.AutoSendRVAvailable() || spree) AnalyticsRvAvailable();
}

// A queued offer gets its result object at once, but it stays unsettled until that offer is
// answered or closed, or until OnDestroyed drops it.
OfferResult RewardedVideoBannerManager::ShowBannerWithResult(RewardedVideoConfig* offer) {
  if (offer == nullptr) return OfferResult();
  ShowBanner(offer);
  engine::Handle<RewardedVideoConfig> key(offer);
  auto found = std::find_if(_completionSources.begin(), _completionSources.end(),
                            [&](const auto& entry) { return entry.first == key; });
  // A second waiter for the same offer shares the first one's result rather than orphaning it.
  if (found != _completionSources.end()) return OfferResult(found->second);
  auto state = std::make_shared<OfferResult::State>();
  _completionSources.emplace_back(key, state);
  return OfferResult(state);
}

// A second call for the same offer finds no entry and does nothing: after a purchase settles true,
// the false from CloseBanner has no effect.
void RewardedVideoBannerManager::Complete(RewardedVideoConfig* offer, bool value) {
  if (offer == nullptr) return;
  engine::Handle<RewardedVideoConfig> key(offer);
  auto found = std::find_if(_completionSources.begin(), _completionSources.end(),
                            [&](const auto& entry) { return entry.first == key; });
  if (found == _completionSources.end()) return;
  // This copy keeps the state alive once the entry is erased. Because the erase comes before
  // completing, a waiter that runs inside Complete and asks for the same offer again gets a fresh
  // state.
  auto state = found->second;
  _completionSources.erase(found);
  OfferResult::Complete(*state, value);
}

void RewardedVideoBannerManager::TryToBuy() {
  engine::Handle<RewardedVideoConfig> started = currentConfig;
  RewardedVideoConfig* offer = started.Get();
  if (offer == nullptr) return;
  CurrencyManager* gems = CurrencyManager::BaseInstance(world());
  // A refused payment leaves the banner open and its result unsettled, so the player can try again
  // after a visit to the shop.
  if (gems == nullptr || !gems->Buy(offer->CurrencyCost())) {
    if (offer->BuyButtonRedirectToShops() && _shopFeature != nullptr) _shopFeature->OpenShop(offer->Source());
    return;
  }
  if (_analyticsFeature != nullptr) _analyticsFeature->PopUp_Click(offer->Location(), "buy", kRequiredClick);
  offer->SendAnalytics();
  // The result is settled before the listeners run: one of them may close the banner itself.
  Complete(offer, true);
  offer->onBuy.Invoke();
  // A listener may have closed the banner already and so brought up the next offer; the comparison
  // keeps that one from being closed in its place.
  if (currentConfig == started) CloseBanner();
}

void RewardedVideoBannerManager::TryToGetFree() {
  engine::Handle<RewardedVideoConfig> started = currentConfig;
  RewardedVideoConfig* offer = started.Get();
  if (!freeBuy || offer == nullptr) return;
  Complete(offer, true);
  offer->onBuy.Invoke();
  if (currentConfig == started) CloseBanner();
}

void RewardedVideoBannerManager::PlayRewardedVideo() {
  // The callback carries its own handle, because currentConfig may point to another offer by the
  // time the video ends.
  engine::Handle<RewardedVideoConfig> started = currentConfig;
  RewardedVideoConfig* offer = started.Get();
  if (offer == nullptr) return;
  AnalyticsRvClicked();
  offer->PlayVideo(_adsFeature, engine::Handle<engine::Thing>(this),
                   [this, started](bool success) { VideoAnswered(started, success); });
}

// Makes the given offer current during the call, because the form without arguments takes its
// offer from currentConfig.
void RewardedVideoBannerManager::TryToBuy(RewardedVideoConfig* offer) {
  engine::Handle<RewardedVideoConfig> before = currentConfig;
  currentConfig = offer;
  TryToBuy();
  currentConfig = before;
}

void RewardedVideoBannerManager::PlayRewardedVideo(RewardedVideoConfig* offer) {
  engine::Handle<RewardedVideoConfig> before = currentConfig;
  currentConfig = offer;
  PlayRewardedVideo();
  // With no live offer before the call, the given one stays current, so a later answer still
  // matches it in VideoAnswered and closes the banner. Another offer that was current is put back,
  // and a later answer leaves its banner open.
  if (before.Get() != nullptr) currentConfig = before;
}

void RewardedVideoBannerManager::RVResult(bool success) { VideoAnswered(currentConfig, success); }

void RewardedVideoBannerManager::VideoAnswered(const engine::Handle<RewardedVideoConfig>& started,
                                               bool success) {
  RewardedVideoConfig* offer = started.Get();
  if (offer == nullptr) return;
  // As with a purchase, the result is settled first, so a listener that closes the banner
  // cannot turn a watched video into a refusal.
  Complete(offer, success);
  if (success) {
    offer->onRewardedVideoWatched.Invoke();
  } else {
    offer->ClearSpree();
    offer->onRewardedVideoFailed.Invoke();
  }
  // Resolved again because a listener may have destroyed the offer, which the raw pointer would
  // not show.
  if (RvReady() && started.Get() != nullptr) offer->ReportRvResult(success);
  if (currentConfig == started) CloseBanner();
}

// _isBannerActive stays true until both close lists have run, so an offer shown by one of their
// listeners is queued instead of being wiped by the reset below; the loop then reaches it.
void RewardedVideoBannerManager::CloseBanner() {
  if (RewardedVideoConfig* offer = currentConfig.Get()) {
    if (_analyticsFeature != nullptr)
      _analyticsFeature->PopUp_Click(offer->Location(), "close", kRequiredClick);
    // Has an effect only if nothing settled the offer before: closing without buying or watching
    // answers false.
    Complete(offer, false);
    offer->onBannerClosed.Invoke();
  }
  onBannerClosed.Invoke();
  if (DisableOnClose) SetShown(RV_BannerUI, false);
  currentConfig = nullptr;
  _isBannerActive = false;
  // Dead handles are dropped until one live offer is shown: with a destroyed offer and two live
  // ones waiting, the first live one appears and the other stays. Without the break, ShowBanner
  // would keep putting that other one back in the queue and the loop would not end.
  while (!pending_.empty()) {
    engine::Handle<RewardedVideoConfig> next = pending_.front();
    pending_.pop_front();
    if (RewardedVideoConfig* offer = next.Get()) {
      ShowBanner(offer);
      break;
    }
  }
}

// The spree has to be cleared first, as CloseBanner resets currentConfig. Closing after a purchase
// or free grant skips this step.
void RewardedVideoBannerManager::CloseButtonPressed() {
  ClearSpree();
  CloseBanner();
}

void RewardedVideoBannerManager::ClearSpree() {
  if (RewardedVideoConfig* offer = currentConfig.Get()) offer->ClearSpree();
}

// The level is raised before the offer is shown, so the banner is filled afterwards. The handle
// covers the wait, during which the offer may be destroyed. If another banner is up by then, the
// offer joins the queue.
engine::Task RewardedVideoBannerManager::TryToSpree(RewardedVideoConfig* offer) {
  if (offer == nullptr || !offer->CanSpree()) co_return;
  engine::Handle<RewardedVideoConfig> held(offer);
  co_await NumbersExtended::AsyncWait(world(), offer->SpreeAppearDelay());
  RewardedVideoConfig* again = held.Get();
  if (again == nullptr || !again->WithTimer()) co_return;
  again->IncreaseSpree();
  ShowBanner(again);
}

// Old listeners come off first, so a repeated call does not make one press act twice.
void RewardedVideoBannerManager::Init() {
  UnbindButtons();
  engine::Handle<engine::Thing> owner(this);
  auto bind = [&](const engine::Handle<engine::Button>& button, std::function<void()> call) {
    if (engine::Button* target = button.Get())
      bindings_.emplace_back(button, target->onClick.AddListener(owner, call));
  };
  bind(BuyButton, [this] { TryToBuy(); });
  bind(PlayRVButton, [this] { PlayRewardedVideo(); });
  bind(GetFreeButton, [this] { TryToGetFree(); });
  bind(CloseButton, [this] { CloseButtonPressed(); });
}

void RewardedVideoBannerManager::UnbindButtons() {
  for (auto& [button, connection] : bindings_) {
    if (engine::Button* target = button.Get()) target->onClick.RemoveListener(connection);
  }
  bindings_.clear();
}

bool RewardedVideoBannerManager::RvReady() const {
  return _adsFeature != nullptr && _adsFeature->IsRvAvailable();
}

void RewardedVideoBannerManager::SendAnalyticsRVAvailable(RewardedVideoConfig* offer) {
  // Under the offer's own area, spree or not.
  if (offer == nullptr || _analyticsFeature == nullptr) return;
  _analyticsFeature->LogRvAvailable(offer->Area(), offer->Location(), offer->DescriptionText());
}

// currentConfig only tells that some offer is current; it need not be the one passed in.
void RewardedVideoBannerManager::Analytic_RVAvailable(RewardedVideoConfig* offer) {
  if (offer == nullptr || !RvReady() || currentConfig.Get() == nullptr) return;
  SendAnalyticsRVAvailable(offer);
}

// This report and the two below go through the offer itself, not through this manager's analytics
// service.
void RewardedVideoBannerManager::AnalyticsRvAvailable() {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer != nullptr && RvReady()) offer->ReportRvAvailable();
}

void RewardedVideoBannerManager::AnalyticsRvClicked() {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer != nullptr && RvReady()) offer->ReportRvClicked();
}

void RewardedVideoBannerManager::AnalyticsRvResult(bool success) {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer != nullptr && RvReady()) offer->ReportRvResult(success);
}

void RewardedVideoBannerManager::OnDestroyed() {
  // The view may outlive this manager: its buttons must not call into a dead scene, and an
  // offer of this scene must not stay on screen.
  UnbindButtons();
  if (_isBannerActive) SetShown(RV_BannerUI, false);
  _isBannerActive = false;
  pending_.clear();
  // Moved out first, so code that runs on Drop and reaches _completionSources cannot disturb the
  // loop.
  auto sources = std::move(_completionSources);
  _completionSources.clear();
  for (auto& [offer, state] : sources) OfferResult::Drop(*state);
}

void RewardedVideoBannerManager::Describe(engine::Schema<RewardedVideoBannerManager>& manager) {
  manager.Base<engine::Component>();
  // TryToBuy and PlayRewardedVideo have two overloads each; the casts pick one, as a bare member
  // address would be ambiguous.
  DescribeView(manager)
      .Field("freeBuy", &RewardedVideoBannerManager::freeBuy)
      .Field("DisableOnClose", &RewardedVideoBannerManager::DisableOnClose)
      .Field("onBannerAppear", &RewardedVideoBannerManager::onBannerAppear)
      .Field("onBannerClosed", &RewardedVideoBannerManager::onBannerClosed)
      .Service(&RewardedVideoBannerManager::_adsFeature)
      .Service(&RewardedVideoBannerManager::_analyticsFeature)
      .Service(&RewardedVideoBannerManager::_shopFeature)
      .Operation("ShowBanner", &RewardedVideoBannerManager::ShowBanner)
      .Operation("TryToBuy",
                 static_cast<void (RewardedVideoBannerManager::*)()>(&RewardedVideoBannerManager::TryToBuy))
      .Operation("TryToBuy", static_cast<void (RewardedVideoBannerManager::*)(RewardedVideoConfig*)>(
                                 &RewardedVideoBannerManager::TryToBuy))
      .Operation("PlayRewardedVideo", static_cast<void (RewardedVideoBannerManager::*)()>(
                                          &RewardedVideoBannerManager::PlayRewardedVideo))
      .Operation("PlayRewardedVideo", static_cast<void (RewardedVideoBannerManager::*)(RewardedVideoConfig*)>(
                                          &RewardedVideoBannerManager::PlayRewardedVideo))
      .Operation("TryToGetFree", &RewardedVideoBannerManager::TryToGetFree)
      .Operation("RVResult", &RewardedVideoBannerManager::RVResult)
      .Operation("CloseBanner", &RewardedVideoBannerManager::CloseBanner)
      .Operation("ClearSpree", &RewardedVideoBannerManager::ClearSpree)
      .Operation("TryToSpree", &RewardedVideoBannerManager::TryToSpree)
      .Operation("Init", &RewardedVideoBannerManager::Init)
      .Operation("SetFreeBuy", &RewardedVideoBannerManager::SetFreeBuy)
      .Operation("SetDisableOnClose", &RewardedVideoBannerManager::SetDisableOnClose)
      .Operation("SendAnalyticsRVAvailable", &RewardedVideoBannerManager::SendAnalyticsRVAvailable)
      .Operation("Analytic_RVAvailable", &RewardedVideoBannerManager::Analytic_RVAvailable)
      .Operation("AnalyticsRvAvailable", &RewardedVideoBannerManager::AnalyticsRvAvailable)
      .Operation("AnalyticsRvClicked", &RewardedVideoBannerManager::AnalyticsRvClicked)
      .Operation("AnalyticsRvResult", &RewardedVideoBannerManager::AnalyticsRvResult);
}

}  // namespace game
