/*
 * Fills the level-up popup and pays its rewards once. `OnInitialize` syncs the model, wires three
 * buttons, holds the level bar and builds the unlock and reward cards. A claim is paid plainly, or
 * multiplied after a rewarded video or a gem purchase; pausing or quitting falls back to the plain
 * claim. These paths share `claimed_`, which the first payout sets and the others test, while
 * `_isRvStarted` marks the time between starting a video and its result.
 */
#include "game/meta/level_rewards/LevelUpPopupController.h"

#include "engine/async/Tween.h"
#include "engine/ui/ImageView.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/economy/star_level/LevelStarsController.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/kit/formatting/CustomColors.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/helpers/ObjectReferenceManager.h"

namespace game {
namespace {

constexpr std::string_view CurrencyName(Enums::CurrencyType type) {
  switch (type) {
    case Enums::CurrencyType::soft:
      return "soft";
    case Enums::CurrencyType::hard:
      return "hard";
    case Enums::CurrencyType::token:
      return "token";
  }
  // Reached for a currency outside the three above, which then adds an empty name to the analytics
  // text.
  return "";
}

// Gives null both when the child is missing and when it has no label, so a card template may leave
// out either part.
engine::Label* NamedLabel(engine::Object& card, std::string_view name) {
  engine::Transform* found = card.transform().Find(std::string(name));
  return found != nullptr ? found->object().GetComponent<engine::Label>() : nullptr;
}

}  // namespace

void LevelUpPopupController::OnInitialize() {
  if (!model) return;
  // Has to run before the reward cards are built below, as it fills the `Rewards` they are made
  // from.
  model->SyncRewardsFromRemoteConfig(world());
  if (engine::Button* claim = ClaimButton.Get())
    claim->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { ClaimX1(); });
  if (engine::Button* video = X2_Button.Get())
    video->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { ClaimX2(); });
  if (engine::Button* gems = X2ByGem_Button.Get()) {
    // The button stays clickable even when the gems fall short; only the price's colour tells.
    // `ClaimX2ByGem` lets the purchase itself decide.
    gems->SetInteractable(true);
    CurrencyManager* wallet = _currenciesFeature != nullptr ? _currenciesFeature->HardCurrency() : nullptr;
    if (engine::Label* text = X2ByGem_Text.Get())
      text->colour =
          wallet != nullptr && wallet->CanBuy(model->gemCost) ? glm::vec4(1.0f) : CustomColors::lightRed;
    gems->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { ClaimX2ByGem(); });
  }
  if (engine::Label* level = LevelText.Get()) level->SetText(std::to_string(model->level));
  if (LevelStarsController* bar =
          _levelFeature != nullptr ? _levelFeature->levelStarsController() : nullptr) {
    bar->HoldLevel(model->level);
    // Remembers that this popup took the hold, so that it releases only its own.
    holdsLevelBar_ = true;
  }

  // One sequence reveals the unlock cards in turn after a second's wait. With a `CardScaleTime` of
  // 0.3 and a `DelayBetweenCards` of 0.1, they would start to grow at 1.0, 1.4 and 1.8 seconds.
  engine::Sequence cards = engine::Tween::NewSequence(*this);
  cards.AppendInterval(1.0f);
  bool first = true;
  if (engine::Transform* container = nowAvailableCardContainer.Get();
      container != nullptr && _diInstanceGenerator != nullptr) {
    for (const ImageWithDescription& unlock : model->Unlocks) {
      engine::Object* pattern = unlockCardTemplate.Get();
      if (pattern == nullptr) break;
      engine::Object& card = _diInstanceGenerator->Instantiate(*pattern, container);
      card.SetActive(true);
      if (auto* references = card.GetComponent<ObjectReferenceManager>()) {
        // The "Image" key may name either a picture or a label; for a label, the unlock's `image`
        // string is set as its text.
        if (auto* image = references->FindScriptByKey<engine::ImageView>("Image"))
          image->sprite = unlock.image;
        else if (auto* glyph = references->FindScriptByKey<engine::Label>("Image"))
          glyph->SetText(unlock.image);
        if (auto* text = references->FindScriptByKey<engine::Label>("Text"))
          text->SetText(unlock.description);
      }
      engine::Transform& at = card.transform();
      // The size is read before the card is shrunk to nothing, since the tween needs it as its
      // target.
      const engine::Vec3 size = at.localScale();
      at.SetLocalScale(engine::Vec3(0));
      if (!first) cards.AppendInterval(DelayBetweenCards);
      cards.Append(engine::Tween::ScaleTo(at, size, CardScaleTime));
      first = false;
    }
  }
  cards.Unscaled();

  if (engine::Transform* container = revardsCardsContainer.Get();
      container != nullptr && _diInstanceGenerator != nullptr) {
    // Clears cards left in the container but spares the template, which is copied below. Counting
    // down keeps the remaining indices valid if a destroyed child leaves the list at once.
    for (size_t i = container->children().size(); i-- > 0;) {
      engine::Object& child = container->children()[i]->object();
      if (&child != rewardCardTemplate.Get()) world().Destroy(child);
    }
    for (const Reward& reward : model->Rewards) {
      engine::Object* pattern = rewardCardTemplate.Get();
      if (pattern == nullptr || !reward.currency) break;
      engine::Object& card = _diInstanceGenerator->Instantiate(*pattern, container);
      card.SetActive(true);
      if (engine::Label* icon = NamedLabel(card, "Icon"))
        icon->SetText(reward.currency->GetSpriteForCurrentScene(world()));
      if (engine::Label* amount = NamedLabel(card, "Amount"))
        amount->SetText(MoneyFormatScript::MoneyFormat(static_cast<float>(reward.Amount), 0));
      _analyticsReward +=
          std::string(CurrencyName(reward.currency->Type)) + " " + std::to_string(reward.Amount);
    }
  }
}

// The bar is given back as the popup hides; `OnDestroyed` covers a popup that goes without hiding,
// and after a normal hide its call finds the flag cleared.
void LevelUpPopupController::ConfigureHide() { ReleaseLevelBar(); }

void LevelUpPopupController::OnDestroyed() { ReleaseLevelBar(); }

void LevelUpPopupController::ReleaseLevelBar() {
  // The next window in the queue may already hold the bar for its own level by the time this
  // one is destroyed.
  if (!holdsLevelBar_) return;
  holdsLevelBar_ = false;
  if (LevelStarsController* bar = _levelFeature != nullptr ? _levelFeature->levelStarsController() : nullptr)
    bar->ReleaseLevel();
}

void LevelUpPopupController::ApplyRewards(bool multiplied) {
  if (!model) return;
  // Does not check for an earlier payout; callers must test and set `claimed_` first.
  for (const Reward& reward : model->Rewards) reward.Apply(world(), multiplied);
}

void LevelUpPopupController::ClaimX1() {
  if (claimed_ || hiding()) return;
  // Set before the ad and the payout, so that a second click or a pause arriving meanwhile finds
  // the claim taken.
  claimed_ = true;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("Level Up Claim", "Level Up Claim free", "Main_UI", "-");
  if (_ads != nullptr)
    _ads->ShowInterstitialIfUnlocked(InterstitialParameterId::InterstitialOnDontChoseRV,
                                     "LevelUp dont chose RV");
  ApplyRewards(false);
  PopUpHide();
}

void LevelUpPopupController::ClaimX2() {
  // Nothing more is paid after a claim, so nothing more is played for.
  if (claimed_ || hiding() || _isRvStarted) return;
  if (_analyticsFeature != nullptr)
    _analyticsFeature->LogPopupAction("Level Up ClaimRV", "Level Up Claim RV", "Main_UI", "-");
  // Raised before the video is requested, so that a callback answering at once can lower it again.
  // `claimed_` stays false until the result, which leaves the other claims open if the video
  // fails.
  _isRvStarted = true;
  _analyticsRVAvailable();
  AnalyticsRvClicked();
  if (_ads == nullptr) {
    // No callback will come without the ads service, so the flag is lowered here; otherwise this
    // button and the claim on quitting would stay blocked.
    _isRvStarted = false;
    return;
  }
  // The callback may outlive the popup, so it holds a handle and does nothing once the popup has
  // gone.
  engine::Handle<LevelUpPopupController> self(this);
  _ads->PlayRewardedVideo(
      [self](bool result) {
        if (LevelUpPopupController* popup = self.Get()) popup->DetectRV(result);
      },
      "LevelUp UI");
}

// Takes the video's result. The started flag is lowered on failure too, so the player can try
// again or claim plainly.
void LevelUpPopupController::DetectRV(bool result) {
  AnalyticsRvResult(result);
  _isRvStarted = false;
  // The plain or gem claim may have been made while the video was running; a late success then
  // pays nothing more.
  if (!result || claimed_) return;
  claimed_ = true;
  ApplyRewards(true);
  if (_analyticsFeature != nullptr) {
    const int level = _levelFeature != nullptr ? _levelFeature->LevelInt() : 0;
    _analyticsFeature->DetectMoneyIncome("RV", "LevelUp", "-", level);
    _analyticsFeature->DetectTokenIncome("RV", "LevelUp", "-", level);
  }
  PopUpHide();
}

void LevelUpPopupController::ClaimX2ByGem() {
  if (claimed_ || hiding() || !model) return;
  CurrencyManager* gems = _currenciesFeature != nullptr ? _currenciesFeature->HardCurrency() : nullptr;
  // `Buy` both checks and takes the price, and `claimed_` is set only after it succeeds, so a
  // refused purchase leaves the other buttons usable.
  if (gems == nullptr || !gems->Buy(model->gemCost)) return;
  claimed_ = true;
  if (_analyticsFeature != nullptr) {
    const int level = _levelFeature != nullptr ? _levelFeature->LevelInt() : 0;
    _analyticsFeature->DetectCurrencySpend("Gems", "Level_Up", "-", model->level, "Optional");
    _analyticsFeature->DetectMoneyIncome("Reward", "LevelUp", "-", level);
    _analyticsFeature->DetectTokenIncome("Reward", "LevelUp", "-", level);
  }
  ApplyRewards(true);
  PopUpHide();
}

// Pause, quit and `DetectQuit` all come here, and `_isQuited` lets only the first of them act
// until the game resumes.
void LevelUpPopupController::PauseOrQuit() {
  if (_isQuited) return;
  _isQuited = true;
  // A running video may itself pause the game; claiming plainly then would use up the claim before
  // the multiplied result arrives.
  if (!_isRvStarted) ClaimX1();
}

void LevelUpPopupController::OnApplicationPause(bool paused) {
  if (paused) {
    PauseOrQuit();
  } else {
    // Resuming arms the fallback again for the next pause; if the rewards were already paid,
    // `ClaimX1` stops at `claimed_`.
    _isQuited = false;
  }
}

void LevelUpPopupController::OnApplicationQuit() { PauseOrQuit(); }
void LevelUpPopupController::DetectQuit() { PauseOrQuit(); }

void LevelUpPopupController::_analyticsRVAvailable() {
  if (_ads != nullptr && _analyticsFeature != nullptr && _ads->IsRvAvailable())
    _analyticsFeature->LogRvAvailable("LevelUp UI", "LevelUp UI", Detail());
}

void LevelUpPopupController::AnalyticsRvAvailable() { _analyticsRVAvailable(); }

void LevelUpPopupController::AnalyticsRvClicked() {
  // A click is logged only while a video is available, though `ClaimX2` goes on to request one
  // either way.
  if (_ads != nullptr && _analyticsFeature != nullptr && _ads->IsRvAvailable())
    _analyticsFeature->LogRvClicked("LevelUp UI", "LevelUp UI", Detail());
}

void LevelUpPopupController::AnalyticsRvResult(bool result) {
  if (_ads == nullptr || _analyticsFeature == nullptr || !_ads->IsRvAvailable()) return;
  if (result) {
    _analyticsFeature->LogRvWatched("LevelUp UI", "LevelUp UI", Detail());
  } else {
    _analyticsFeature->LogRvFailed("LevelUp UI", "LevelUp UI", Detail());
  }
}

void LevelUpPopupController::Describe(engine::Schema<LevelUpPopupController>& popup) {
  // The quoted names are independent of the C++ members: renaming a member leaves its registered
  // name as it was, odd spellings such as "revardsCardsContainer" included.
  popup.Base<BasePopupController<LevelUpRewardsPopupModel>>()
      .Field("LevelText", &LevelUpPopupController::LevelText)
      .Field("X2ByGem_Button", &LevelUpPopupController::X2ByGem_Button)
      .Field("X2ByGem_Text", &LevelUpPopupController::X2ByGem_Text)
      .Field("X2_Button", &LevelUpPopupController::X2_Button)
      .Field("ClaimButton", &LevelUpPopupController::ClaimButton)
      .Field("nowAvailableCardContainer", &LevelUpPopupController::nowAvailableCardContainer)
      .Field("revardsCardsContainer", &LevelUpPopupController::revardsCardsContainer)
      .Field("unlockCardTemplate", &LevelUpPopupController::unlockCardTemplate)
      .Field("rewardCardTemplate", &LevelUpPopupController::rewardCardTemplate)
      .Field("CardScaleTime", &LevelUpPopupController::CardScaleTime)
      .Field("DelayBetweenCards", &LevelUpPopupController::DelayBetweenCards)
      .Service(&LevelUpPopupController::_ads)
      .Service(&LevelUpPopupController::_analyticsFeature)
      .Service(&LevelUpPopupController::_levelFeature)
      .Service(&LevelUpPopupController::_currenciesFeature);
  // Operations can be called by name without passing through the buttons, which is why the claim
  // guards sit inside the methods and not in the click listeners.
  popup.Operation("ClaimX1", &LevelUpPopupController::ClaimX1)
      .Operation("ClaimX2", &LevelUpPopupController::ClaimX2)
      .Operation("ClaimX2ByGem", &LevelUpPopupController::ClaimX2ByGem)
      .Operation("ApplyUpgradeAutomatically", &LevelUpPopupController::ApplyUpgradeAutomatically)
      .Operation("DetectQuit", &LevelUpPopupController::DetectQuit);
}

}  // namespace game
