/*
 * Fills the popup's view from its model, then acts on button presses for the offer held in
 * currentConfig. OnInitialize copies the model into the view and binds the buttons, so later model
 * changes do not reach the view by themselves. Buying, taking the free offer and getting a video
 * answer each raise a list on the offer and then hide the popup, while a refused payment leaves it
 * open. The offer is held by handle, since it can go away while a video plays or a wait runs.
 */
#include "game/economy/offers/ProposalPopupController.h"

#include <string>

#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "game/kit/helpers/NumbersExtended.h"

namespace game {
namespace {

constexpr const char* kRequiredClick = "requiredClick";

void SetShown(engine::Object* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// currentConfig has to be set before this runs: the popup-shown report and the video-available
// report both look up the offer there and are skipped without one.
void ProposalPopupController::OnInitialize() {
  if (!model) return;
  if (model->_analyticsFeature == nullptr) model->_analyticsFeature = _analyticsFeature;
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer != nullptr && _analyticsFeature != nullptr)
    _analyticsFeature->ActivatePopUp_FromScene(offer->Location());
  const bool spree = model->CanUseSpree();
  if (model->AutoSendRVAvailable || spree) AnalyticsRvAvailable();

  // An empty icon name leaves the view's own sprite and scale as they are.
  if (engine::ImageView* icon = Icon.Get(); icon != nullptr && !model->icon.empty()) {
    icon->sprite = model->icon;
    icon->transform().SetLocalScale({model->IconScale.x, model->IconScale.y, 0});
  }
  RichTextWriter::TryToWrite(HeaderText.Get(), model->HeaderText);
  RichTextWriter::TryToWrite(DescriptionText.Get(), model->DescriptionText, !spree);
  RichTextWriter::TryToWrite(AdditionalDescriptionText.Get(), model->AdditionalDescriptionText);

  // In free mode only the free button and the close button get a listener. In paid mode
  // GetFreeButton is not touched, so it keeps the visibility the view gave it.
  if (FreeBuy) {
    if (BuyButton) SetShown(&BuyButton->object(), false);
    if (PlayRVButton) SetShown(&PlayRVButton->object(), false);
    if (GetFreeButton) SetShown(&GetFreeButton->object(), true);
    Bind(GetFreeButton, [this] { TryToGetFree(); });
  } else {
    Bind(BuyButton, [this] { TryToBuy(); });
    RichTextWriter::TryToWrite(CyrrencyCostText.Get(), std::to_string(model->CurrencyCost));
    // Affordability is read once, from the model's cost. TryToBuy charges the offer's cost, so
    // both have to carry the same price for the button state to match.
    if (engine::Button* buy = BuyButton.Get()) {
      CurrencyManager* gems = CurrencyManager::BaseInstance(world());
      buy->SetInteractable(gems != nullptr && gems->CanBuy(model->CurrencyCost));
    }
    Bind(PlayRVButton, [this] { PlayRewardedVideo(); });
  }
  Bind(CloseButton, [this] { Close(); });

  // Whole minutes, rounded down: 90 seconds shows "1 min" and 45 shows "0 min".
  RichTextWriter::TryToWrite(TimerText.Get(), std::to_string(model->TimerDuration / 60) + " min",
                             model->WithTimer);
  RichTextWriter::TryToWrite(SpreeTimerText.Get(),
                             ProposalConfigPopupModel::TimerToString(model->CalculatePreviousDuration()),
                             spree);
  SetShown(TimerRedLine.Get(), spree);
  // Replaces the header and timer written above, so it has to come after them.
  if (spree) {
    RichTextWriter::TryToWrite(HeaderText.Get(), model->SpreeHeaderText);
    RichTextWriter::TryToWrite(TimerText.Get(),
                               ProposalConfigPopupModel::TimerToString(model->CalculateCurrentDuration()));
  }
}

// Keeps the button together with its connection, because OnDestroyed needs both to take the
// listener off. An unassigned or destroyed button is skipped, so a view may leave buttons out.
void ProposalPopupController::Bind(const engine::Handle<engine::Button>& button, std::function<void()> call) {
  engine::Button* target = button.Get();
  if (target == nullptr) return;
  bindings_.emplace_back(button,
                         target->onClick.AddListener(engine::Handle<engine::Thing>(this), std::move(call)));
}

// The close button gives up the spree; hiding after a purchase or a free grant does not pass
// through here and leaves the level alone.
void ProposalPopupController::Close() {
  if (RewardedVideoConfig* offer = currentConfig.Get()) offer->ClearSpree();
  PopUpHide();
}

void ProposalPopupController::TryToBuy() {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer == nullptr) return;
  CurrencyManager* gems = CurrencyManager::BaseInstance(world());
  // Payment comes first: without a currency manager, or when Buy refuses, nothing is reported, no
  // listener runs and the popup stays open.
  if (gems == nullptr || !gems->Buy(offer->CurrencyCost())) return;
  if (_rewardedAds != nullptr)
    _rewardedAds->ShowInterstitialIfUnlocked(AdsFeature::OnDontChoseRV, "Proposal dont chose RV");
  if (_analyticsFeature != nullptr) _analyticsFeature->PopUp_Click(offer->Location(), "buy", kRequiredClick);
  offer->SendAnalytics();
  offer->onBuy.Invoke();
  PopUpHide();
}

// FreeBuy is checked again because this method can also be called by name through Describe. onBuy
// is raised with no charge and no spend report.
void ProposalPopupController::TryToGetFree() {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (!FreeBuy || offer == nullptr) return;
  offer->onBuy.Invoke();
  PopUpHide();
}

void ProposalPopupController::PlayRewardedVideo() {
  // The callback keeps its own handle, so the watched or failed list is raised on the offer whose
  // video was started, even if currentConfig has changed by then.
  engine::Handle<RewardedVideoConfig> started = currentConfig;
  RewardedVideoConfig* offer = started.Get();
  if (offer == nullptr) return;
  AnalyticsRvClicked();
  offer->PlayVideo(_rewardedAds, engine::Handle<engine::Thing>(this),
                   [this, started](bool success) { VideoAnswered(started, success); });
}

void ProposalPopupController::RVResult(bool success) { VideoAnswered(currentConfig, success); }

void ProposalPopupController::VideoAnswered(const engine::Handle<RewardedVideoConfig>& started,
                                            bool success) {
  if (RewardedVideoConfig* offer = started.Get()) {
    if (success) {
      offer->onRewardedVideoWatched.Invoke();
    } else {
      offer->ClearSpree();
      offer->onRewardedVideoFailed.Invoke();
    }
    AnalyticsRvResult(success);
  }
  // Hides even when the offer is gone, so the popup does not stay open after its video.
  PopUpHide();
}

void ProposalPopupController::ConfigureHide() {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer == nullptr) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->PopUp_Click(offer->Location(), "close", kRequiredClick);
  offer->onBannerClosed.Invoke();
}

// CanSpree is checked before the wait and WithTimer after it. The offer may be destroyed during
// the wait, so only the handle is used afterwards; the raw pointer could dangle.
engine::Task ProposalPopupController::TryToSpree(RewardedVideoConfig* offer) {
  if (offer == nullptr || !offer->CanSpree()) co_return;
  engine::Handle<RewardedVideoConfig> held(offer);
  co_await NumbersExtended::AsyncWait(world(), offer->SpreeAppearDelay());
  if (RewardedVideoConfig* again = held.Get(); again != nullptr && again->WithTimer()) again->IncreaseSpree();
}

// A missing ad service counts as not ready, which also silences the three reports below.
bool ProposalPopupController::RvReady() const {
  return _rewardedAds != nullptr && _rewardedAds->IsRvAvailable();
}

void ProposalPopupController::AnalyticsRvAvailable() {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer != nullptr && RvReady()) offer->ReportRvAvailable();
}

void ProposalPopupController::AnalyticsRvClicked() {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer != nullptr && RvReady()) offer->ReportRvClicked();
}

void ProposalPopupController::AnalyticsRvResult(bool success) {
  RewardedVideoConfig* offer = currentConfig.Get();
  if (offer != nullptr && RvReady()) offer->ReportRvResult(success);
}

// The handle gives null for a button that is already gone, so only live buttons are touched.
void ProposalPopupController::OnDestroyed() {
  for (auto& [button, connection] : bindings_) {
    if (engine::Button* target = button.Get()) target->onClick.RemoveListener(connection);
  }
  bindings_.clear();
}

void ProposalPopupController::Describe(engine::Schema<ProposalPopupController>& popup) {
  popup.Base<BasePopupController<ProposalConfigPopupModel>>()
      .Field("Icon", &ProposalPopupController::Icon)
      .Field("TimerText", &ProposalPopupController::TimerText)
      .Field("TimerRedLine", &ProposalPopupController::TimerRedLine)
      .Field("SpreeTimerText", &ProposalPopupController::SpreeTimerText)
      .Field("HeaderText", &ProposalPopupController::HeaderText)
      .Field("DescriptionText", &ProposalPopupController::DescriptionText)
      .Field("AdditionalDescriptionText", &ProposalPopupController::AdditionalDescriptionText)
      .Field("CloseButton", &ProposalPopupController::CloseButton)
      .Field("CyrrencyCostText", &ProposalPopupController::CyrrencyCostText)
      .Field("BuyButton", &ProposalPopupController::BuyButton)
      .Field("PlayRVButton", &ProposalPopupController::PlayRVButton)
      .Field("GetFreeButton", &ProposalPopupController::GetFreeButton)
      .Field("FreeBuy", &ProposalPopupController::FreeBuy)
      .Field("currentConfig", &ProposalPopupController::currentConfig)
      .Service(&ProposalPopupController::_rewardedAds)
      .Service(&ProposalPopupController::_analyticsFeature)
      .Operation("TryToBuy", &ProposalPopupController::TryToBuy)
      .Operation("TryToGetFree", &ProposalPopupController::TryToGetFree)
      .Operation("PlayRewardedVideo", &ProposalPopupController::PlayRewardedVideo)
      .Operation("RVResult", &ProposalPopupController::RVResult)
      .Operation("TryToSpree", &ProposalPopupController::TryToSpree)
      .Operation("AnalyticsRvAvailable", &ProposalPopupController::AnalyticsRvAvailable)
      .Operation("AnalyticsRvClicked", &ProposalPopupController::AnalyticsRvClicked)
      .Operation("AnalyticsRvResult", &ProposalPopupController::AnalyticsRvResult);
}

}  // namespace game
