/*
 * Runs a popup whose fixed row of reward slots slides like a window along a chain of cards.
 * Opening it registers the popup with the feature, fills the slots from the saved progress and
 * unlocks only the front one. A claim pays the card's currencies, saves the next chain position
 * and, after a pause, asks the feature to scroll. Scrolling moves the front slot out, shifts the
 * others up one place and reuses the leaving slot for a later card. The feature's saved bonus
 * value drives a slider with three chest goals, and reaching a goal hands that chest's rewards to
 * a showcase.
 */
#include "game/meta/endless_offer/EndlessOfferController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/Tween.h"
#include "engine/content/Assets.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/CurrencyManager.h"
#include "game/economy/currencies/MoneyManager.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/economy/rewards/RewardsValueFeature.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/timers/BasicTimer.h"
#include "game/framework/timers/TimerFeature.h"
#include "game/kit/formatting/CustomColors.h"
#include "game/kit/formatting/MoneyFormatScript.h"
#include "game/kit/formatting/RichTextWriter.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/meta/endless_offer/EndlessOfferFeature.h"
#include "game/meta/showcase/PurchaseRewardFeature.h"
#include "game/meta/showcase/PurchaseShowcaseController.h"

namespace game {

namespace {
// Without the rewards service the smallest bag is used, so soft amounts still come out as a
// multiple of something sensible.
int MoneyBag(const RewardsValueFeature* values) {
  return values != nullptr ? values->MoneyBagValue() : RewardsValueFeature::MinMoneyBag;
}
/// A soft amount as a multiple of the money bag, rounded to `multiple`; saturating.
float SoftAmount(float amount, const RewardsValueFeature* values, float multiple) {
  return NumbersExtended::RoundToNearest(amount * static_cast<float>(MoneyBag(values)), multiple);
}
/// The cover's see-through: its own colour and, through its opacity group, its lock and tint.
void SetCoverAlpha(engine::ImageView& cover, float alpha) {
  // The image colour and the group opacity are set together, while FadeOut animates the colour
  // alone; a later SetUnlock(true) brings the group to zero as well.
  cover.colour = {1, 1, 1, alpha};
  if (auto* group = cover.object().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

/// Where a slot stands: its anchored position on the screen, else its local position.
engine::Vec3 PlaceOf(engine::Transform& slot) {
  if (auto* rect = slot.object().GetComponent<engine::RectTransform>()) return {rect->anchoredPosition, 0};
  return slot.localPosition();
}
// Writes the same kind of position that PlaceOf reads, so a place taken from one slot can be given
// to another. On a screen rectangle the z value is dropped.
void PutAt(engine::Transform& slot, engine::Vec3 place) {
  if (auto* rect = slot.object().GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = {place.x, place.y};
    return;
  }
  slot.SetLocalPosition(place);
}
/// Moves a slot to a place on real time.
engine::TweenHandle MoveTo(engine::Transform& slot, engine::Vec3 place, float seconds) {
  // The start is read once, here, and each step is computed from it: at t = 0.5 the slot stands
  // halfway, whatever moved it in between.
  const engine::Vec3 from = PlaceOf(slot);
  engine::Transform* moved = &slot;
  return engine::Tween::Float(slot, 0, 1, seconds,
                              [moved, from, place](float t) { PutAt(*moved, from + (place - from) * t); })
      .Eased(engine::Ease::InOutQuad)
      .Unscaled();
}
}  // namespace

// --- A slot ---------------------------------------------------------------------------------------

void EndlessOffer_Offer::Init(std::shared_ptr<EndlessOfferRewardConfig> reward, int chainPosition) {
  // Runs again each time a slot is reused, so everything below must replace what the previous card
  // left behind. The position is the index in the whole chain, not in the row, and the label
  // counts from one: position 0 shows "1".
  offerReward = std::move(reward);
  position = chainPosition;
  if (!offerReward) return;
  RichTextWriter::TryToWrite(indexText.Get(), std::to_string(engine::SaturatingAdd32(position, 1)));
  // The card background comes from the popup's model, reached through the feature. The popup must
  // therefore have registered itself before its slots are initialised, or the image keeps its old
  // sprite.
  EndlessOfferController* popup =
      _endlessOfferFeature != nullptr ? _endlessOfferFeature->endlessOfferController.Get() : nullptr;
  if (engine::ImageView* image = buttonImage.Get(); image != nullptr && popup != nullptr)
    image->sprite = popup->GetColor(offerReward->rarity);
  if (engine::Transform* parent = LayoutGroupParent.Get()) {
    // Clears the elements of the previous card but spares the template, which may sit under the
    // same parent. Going from the back keeps the remaining indices valid if a child leaves the
    // list at once.
    for (size_t i = parent->children().size(); i-- > 0;) {
      engine::Object& child = parent->children()[i]->object();
      if (&child != elementTemplate.Get()) world().Destroy(child);
    }
    auto* assets = world().services.Get<engine::Assets>();
    // Currencies and amounts are parallel lists; stopping at the shorter one ignores an entry that
    // has no partner.
    for (size_t i = 0; i < offerReward->currenciesType.size() && i < offerReward->RewardAmount.size(); ++i) {
      engine::Object* original = elementTemplate.Get();
      if (original == nullptr || assets == nullptr) break;
      engine::Object& made = assets->Instantiate(*original, parent);
      made.SetActive(true);
      const Enums::CurrencyType type = offerReward->currenciesType[i];
      const float amount = offerReward->RewardAmount[i];
      auto* element = made.GetComponent<PurchaseShowcaseElement>();
      if (element == nullptr) continue;
      auto currency = _currenciesFeature != nullptr ? _currenciesFeature->GetCurrency(type) : nullptr;
      if (engine::ImageView* image = element->Image.Get(); image != nullptr && currency) {
        PurchaseShowcaseElement::ShowPicture(image, currency->GetSpriteForCurrentScene(world()));
        image->transform().SetLocalScale({currency->IconScale.x, currency->IconScale.y, 1});
      }
      // Soft currency is configured as a number of money bags, the others as plain amounts: 2 with
      // a bag of 150 shows 300 for soft, but 2 for tokens.
      const float shown = type == Enums::CurrencyType::soft
                              ? amount * static_cast<float>(MoneyBag(_anchorValueFeature))
                              : amount;
      RichTextWriter::TryToWrite(element->DescriptionText.Get(),
                                 MoneyFormatScript::MoneyRoundedFormat(shown));
    }
  }
  if (!offerReward->isPaid) RichTextWriter::TryToWrite(priceText.Get(), "Free", CustomColors::lightGreen);
  // The listener is added only on the first pass. Without the check on the stored connection, a
  // reused slot would gain one more listener per card and a single click would call TryClaim
  // several times.
  if (engine::Button* button = ClaimButton.Get(); button != nullptr && !click_)
    click_ = button->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { TryClaim(); });
}

// The flag decides whether a claim is accepted; the cover only shows it. Both change here
// together, whereas Fade and FadeOut touch the cover alone and never make a slot claimable.
void EndlessOffer_Offer::SetUnlock(bool value) {
  isUnlocked = value;
  if (engine::ImageView* cover = fadeImage.Get()) SetCoverAlpha(*cover, value ? 0.0f : 1.0f);
}

void EndlessOffer_Offer::Fade() {
  if (engine::ImageView* cover = fadeImage.Get()) SetCoverAlpha(*cover, 1);
}

void EndlessOffer_Offer::FadeOut(float seconds) {
  engine::ImageView* cover = fadeImage.Get();
  // A second call during a running fade is ignored, so two tweens don't write the same alpha.
  if (isFading || cover == nullptr) return;
  isFading = true;
  engine::Tween::Float(
      *cover, [cover] { return cover->colour.a; }, [cover](float alpha) { cover->colour.a = alpha; }, 0,
      seconds)
      .Unscaled()
      .OnComplete([self = engine::Handle<EndlessOffer_Offer>(this)] {
        // The slot is held by handle because it may be gone by the time the fade completes.
        if (EndlessOffer_Offer* offer = self.Get()) offer->isFading = false;
      });
}

void EndlessOffer_Offer::TryClaim() {
  if (isUnlocked) GiveReward(true);
}

void EndlessOffer_Offer::GiveReward(bool result) {
  // Checks the lock again because this method can also be called directly, not just through
  // TryClaim.
  if (!result || !isUnlocked || !offerReward) return;
  // Locked before anything is paid, so a second click during the pause before scrolling finds the
  // slot closed and pays nothing.
  isUnlocked = false;
  const int level = _levelFeature != nullptr ? _levelFeature->LevelInt() : 0;
  for (size_t i = 0; i < offerReward->currenciesType.size() && i < offerReward->RewardAmount.size(); ++i) {
    const float amount = offerReward->RewardAmount[i];
    switch (offerReward->currenciesType[i]) {
      case Enums::CurrencyType::soft:
        if (MoneyManager* money = MoneyManager::BaseInstance(world()))
          money->Add(engine::SaturatingCast<int>(SoftAmount(amount, _anchorValueFeature, 10)),
                     MoneySourceType::Other);
        if (_analyticsFeature != nullptr)
          _analyticsFeature->DetectMoneyIncome("Reward", "EndlesOffer", "-", level);
        break;
      case Enums::CurrencyType::hard:
        if (CurrencyManager* gems = CurrencyManager::BaseInstance(world()))
          gems->Add(amount, "Endless Offer");
        break;
      case Enums::CurrencyType::token:
        if (TokenManager* tokens = TokenManager::BaseInstance(world())) tokens->Add(amount);
        if (_analyticsFeature != nullptr)
          _analyticsFeature->DetectTokenIncome("Reward", "EndlesOffer", "-", level);
        break;
    }
  }
  // Stores the index of the next card: claiming position 4 saves 5, and a popup opened later
  // starts its front slot there.
  if (_endlessOfferFeature != nullptr)
    _endlessOfferFeature->SaveProgress(engine::SaturatingAdd32(position, 1));
  scroll_ = ScrollAfterClaim();
}

// Both the popup handle and the feature pointer are copied before the wait, so nothing after it
// reads the slot's own fields. The pause runs on real time and so doesn't depend on the game
// speed.
engine::Task EndlessOffer_Offer::ScrollAfterClaim() {
  // The popup the claim was made in; a popup closed and opened again meanwhile is not scrolled.
  engine::Handle<EndlessOfferController> claimedIn = _endlessOfferFeature != nullptr
                                                         ? _endlessOfferFeature->endlessOfferController
                                                         : engine::Handle<EndlessOfferController>();
  EndlessOfferFeature* feature = _endlessOfferFeature;
  co_await engine::RealMilliseconds(800);
  if (feature != nullptr) feature->ScrollNext(claimedIn);
}

void EndlessOffer_Offer::OnPointerDown() {
  if (engine::Button* button = ClaimButton.Get())
    engine::Tween::ScaleTo(button->transform(), originalScale * scaleFactor, duration).Unscaled();
}

void EndlessOffer_Offer::OnPointerUp() {
  if (engine::Button* button = ClaimButton.Get())
    engine::Tween::ScaleTo(button->transform(), originalScale, duration).Unscaled();
}

// The service pointers bound here may be null as far as the methods above are concerned, and each
// use tests them first. TryClaim can be reached both by this operation name and by the click
// listener from Init.
void EndlessOffer_Offer::Describe(engine::Schema<EndlessOffer_Offer>& offer) {
  offer.Base<engine::Component>()
      .Field("elementTemplate", &EndlessOffer_Offer::elementTemplate)
      .Field("LayoutGroupParent", &EndlessOffer_Offer::LayoutGroupParent)
      .Field("buttonImage", &EndlessOffer_Offer::buttonImage)
      .Field("fadeImage", &EndlessOffer_Offer::fadeImage)
      .Field("indexText", &EndlessOffer_Offer::indexText)
      .Field("priceText", &EndlessOffer_Offer::priceText)
      .Field("ClaimButton", &EndlessOffer_Offer::ClaimButton)
      .Service(&EndlessOffer_Offer::_anchorValueFeature)
      .Service(&EndlessOffer_Offer::_analyticsFeature)
      .Service(&EndlessOffer_Offer::_currenciesFeature)
      .Service(&EndlessOffer_Offer::_endlessOfferFeature)
      .Service(&EndlessOffer_Offer::_runtimeUIFeature)
      .Service(&EndlessOffer_Offer::_levelFeature)
      .Operation("TryClaim", &EndlessOffer_Offer::TryClaim)
      .Operation("OnPointerDown", &EndlessOffer_Offer::OnPointerDown)
      .Operation("OnPointerUp", &EndlessOffer_Offer::OnPointerUp);
}

// --- The popup ---------------------------------------------------------------------------------------

std::string EndlessOfferController::TimerLabel(int t) {
  // Above ten minutes the label shows hours and minutes, otherwise minutes and seconds: 3660 gives
  // "1h 01m", 601 gives "0h 10m", 600 gives "10m 00sec" and 125 gives "2m 05sec".
  if (t > 600) return fmt::format("{}h {:02}m", t / 3600, (t % 3600) / 60);
  return fmt::format("{}m {:02}sec", (t % 3600) / 60, t % 60);
}

std::string EndlessOfferController::GetColor(Enums::Rarity rarity) const {
  return model ? model->GetSpriteByRarity(rarity) : std::string();
}

void EndlessOfferController::OnInitialize() {
  // Comes before the slots are filled, because their Init finds this popup through the feature to
  // pick a background.
  if (_endlessOfferFeature != nullptr) _endlessOfferFeature->endlessOfferController = this;
  if (_analyticsFeature != nullptr) _analyticsFeature->LogShopEntered("endlessOffer", "MainShop");
  if (engine::Button* close = CloseButton.Get()) {
    close->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] {
      if (_analyticsFeature != nullptr)
        _analyticsFeature->LogPopupAction("EndlessOffer", "Close Endless Offer Clicked", "UI_Top", "-");
      CloseEndlessOffer();
    });
  }
  if (_endlessOfferFeature != nullptr && _timerFeature != nullptr) {
    _endlessOfferFeature->EnsureTimer();
    timer = _timerFeature->GetTimer(std::string(EndlessOfferFeature::TimerId));
    auto show = [this](float) {
      // The real seconds to local midnight, whatever an earlier run stored.
      if (_timerFeature != nullptr)
        RichTextWriter::TryToWrite(timerText.Get(), TimerLabel(_timerFeature->GetSecondsUntilTomorrow()));
    };
    // Called once by hand so the label is filled before the first tick. The tick's own argument is
    // ignored, as the time is computed afresh on each call.
    show(0);
    if (timer) tick_ = timer->OnTick.AddOwned(engine::Handle<engine::Thing>(this), show);
  }
  if (!model || model->offerRewards.empty()) return;
  const int start = _endlessOfferFeature != nullptr ? _endlessOfferFeature->LoadProgress() : 0;
  const int n = static_cast<int>(model->offerRewards.size());
  const int slots = static_cast<int>(offers.size());
  for (int i = 0; i < slots; ++i) {
    EndlessOffer_Offer* slot = offers[static_cast<size_t>(i)].Get();
    if (slot == nullptr) continue;
    // The saved progress is the front slot's chain position, and the chain wraps round the card
    // list: with 20 cards and a start of 18, the slots take cards 18, 19, 0, 1 and so on.
    const int at = engine::SaturatingAdd32(start, i);
    auto card = model->offerRewards[static_cast<size_t>(at % n)];
    // Set before Init, which reads the rarity to choose the background. The comparison is strict:
    // with 4 slots, position 4 keeps its configured rarity and position 5 becomes Legendary.
    if (at > slots) card->rarity = Enums::Rarity::Legendary;
    slot->Init(card, at);
    slot->SetUnlock(false);
  }
  // Exactly one slot is open at a time, the front one, so cards are claimed in chain order.
  if (EndlessOffer_Offer* first = offers.empty() ? nullptr : offers.front().Get()) first->SetUnlock(true);
  UpdateSlider();
  for (size_t i = 0; i < BonusRewardTexts.size() && i < model->ChestRewards.size(); ++i) {
    if (model->ChestRewards[i])
      RichTextWriter::TryToWrite(BonusRewardTexts[i].Get(),
                                 std::to_string(model->ChestRewards[i]->ChestGoal));
  }
}

void EndlessOfferController::ResetProgress() {
  if (_endlessOfferFeature != nullptr) _endlessOfferFeature->ResetProgress();
}

void EndlessOfferController::CloseEndlessOffer() {
  // Only an active popup can start closing, so a repeated call neither removes the tick listener
  // twice nor hides the popup again.
  if (_popupWindowState != PopupWindowState::Active) return;
  _popupWindowState = PopupWindowState::Closing;
  if (timer) timer->OnTick.Remove(tick_);
  PopUpHide();
}

void EndlessOfferController::Scroll() {
  // One scroll at a time: a second sequence would record places of slots already in motion and
  // rotate the row while the first still relies on its order. The task is kept in a member while
  // it runs.
  if (offers.empty() || isAnimating) return;
  isAnimating = true;
  scrolling_ = ScrollSequence();
}

engine::Task EndlessOfferController::ScrollSequence() {
  const size_t k = offers.size();
  // All places are recorded before anything moves, since they are the targets of the slide and the
  // landing place of the reused slot. Handles are resolved again after each wait because a slot
  // may disappear meanwhile.
  std::vector<engine::Vec3> places;
  for (const auto& slot : offers)
    places.push_back(slot.Get() != nullptr ? PlaceOf(slot->transform()) : engine::Vec3(0.0f));
  if (EndlessOffer_Offer* first = offers[0].Get())
    co_await MoveTo(first->transform(), places[0] + engine::Vec3(900, 0, 0), moveDuration * 0.7f);
  if (k >= 2) {
    if (EndlessOffer_Offer* second = offers[1].Get()) second->FadeOut(moveDuration);
    UpdateSlider();
  }
  engine::Sequence slide = engine::Tween::NewSequence(*this);
  // Each slot takes the place of the one before it, all at once: for A B C D, B goes to A's place,
  // C to B's and D to C's.
  for (size_t i = 1; i < k; ++i) {
    if (EndlessOffer_Offer* slot = offers[i].Get())
      slide.Join(MoveTo(slot->transform(), places[i - 1], moveDuration));
  }
  slide.Unscaled();
  co_await slide;
  // The front slot is out of the row by now, so it jumps to the last place without a visible path.
  // Only then is the list rotated, A B C D becoming B C D A, to match the order on screen.
  if (EndlessOffer_Offer* first = offers[0].Get()) PutAt(first->transform(), places[k - 1]);
  std::rotate(offers.begin(), offers.begin() + 1, offers.end());
  if (EndlessOffer_Offer* last = offers.back().Get()) {
    // Covered before its content changes, and it stays covered even if UpdateOffer finds no card.
    last->Fade();
    UpdateOffer(*last);
  }
  // Unlocking comes after the rotation, when the front entry is the next card in the chain; the
  // flag cleared below then allows another scroll.
  if (EndlessOffer_Offer* first = offers.front().Get()) first->SetUnlock(true);
  isAnimating = false;
}

void EndlessOfferController::UpdateOffer(EndlessOffer_Offer& offer) {
  if (!model) return;
  const int k = static_cast<int>(offers.size());
  // The reused slot jumps ahead by the length of the row: with 4 slots at positions 0 to 3, the
  // one that held 0 takes 4. If there is no card for that position, the slot keeps its former card
  // and position.
  const int q = engine::SaturatingAdd32(offer.position, k);
  auto card = model->CardAt(q);
  if (!card) return;
  if (q > k) card->rarity = Enums::Rarity::Legendary;
  offer.Init(card, q);
  offer.SetUnlock(false);
}

void EndlessOfferController::UpdateSlider() {
  // The three segments of the bar need three goals, and the saved values come from the feature, so
  // with either lacking the bar is left as it is.
  if (!model || model->ChestRewards.size() < 3 || _endlessOfferFeature == nullptr) return;
  const int v = _endlessOfferFeature->LoadBonusValue();
  // The checkpoint is the goal of the last chest given. A chest is due only while the checkpoint
  // is below its goal, which keeps repeated updates from giving it twice.
  int c = _endlessOfferFeature->LoadLastBonusCheckpoint();
  BonusPointsValue = v;
  const int g0 = model->ChestRewards[0]->ChestGoal;
  const int g1 = model->ChestRewards[1]->ChestGoal;
  const int g2 = model->ChestRewards[2]->ChestGoal;
  // Progress within one segment, from 0 to 1. An empty or reversed segment counts as full, which
  // also avoids a division by zero.
  auto share = [](int from, int to, int value) {
    return to > from
               ? std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f)
               : 1.0f;
  };
  auto claim = [&](int chest, int goal) {
    if (c >= goal) return;
    GiveChestReward(chest);
    if (static_cast<size_t>(chest) < BonusRewardTexts.size())
      RichTextWriter::TryToWrite(BonusRewardTexts[static_cast<size_t>(chest)].Get(), "Claim");
    c = goal;
  };
  float target = 1;
  // The goals sit at 0.39, 0.70 and 1 on the bar, whatever their values. With goals 10, 25 and 50
  // and a value of 16, the share is 6 / 15 = 0.4 and the target 0.39 + 0.31 * 0.4 = 0.514. One
  // branch runs per call, so at most one chest is given.
  if (v < g0) {
    target = 0.39f * share(0, g0, v);
  } else if (v < g1) {
    target = 0.39f + 0.31f * share(g0, g1, v);
    claim(0, g0);
  } else if (v < g2) {
    target = 0.70f + 0.30f * share(g1, g2, v);
    claim(1, g1);
  } else {
    claim(2, g2);
  }
  // Keeps the raised checkpoint for the next update and the next opening of the popup; without it
  // the same chest would be due again.
  _endlessOfferFeature->SaveBonusCheckpoint(c);
  if (engine::Slider* slider = BonusPointsSlider.Get()) {
    engine::Tween::Float(
        *slider, [slider] { return slider->value(); }, [slider](float value) { slider->SetValue(value); },
        target, 0.2f)
        .Eased(engine::Ease::OutSine)
        .Unscaled();
  }
  // The word replaces the number only beyond the last goal: with a goal of 50, a value of 50 fills
  // the bar but still reads "50".
  RichTextWriter::TryToWrite(BonusPointsValueText.Get(), v > g2 ? std::string("Max") : std::to_string(v));
}

// Pays nothing to the currency managers itself: the rewards go into a showcase model that is
// handed to the purchase reward feature. An index out of range or an empty chest entry does
// nothing.
void EndlessOfferController::GiveChestReward(int chestIndex) {
  if (!model || chestIndex < 0 || static_cast<size_t>(chestIndex) >= model->ChestRewards.size()) return;
  const auto& chest = model->ChestRewards[static_cast<size_t>(chestIndex)];
  if (!chest) return;
  std::vector<Reward> rewards;
  for (size_t i = 0; i < chest->currenciesType.size() && i < chest->RewardAmount.size(); ++i) {
    const Enums::CurrencyType type = chest->currenciesType[i];
    auto currency = _currenciesFeature != nullptr ? _currenciesFeature->GetCurrency(type) : nullptr;
    if (!currency) continue;
    // Soft amounts are rounded to hundreds here, against tens for a slot's card: 2.3 bags of 100
    // make 230, which becomes 200.
    const float amount = type == Enums::CurrencyType::soft
                             ? SoftAmount(chest->RewardAmount[i], _anchorValueFeature, 100)
                             : chest->RewardAmount[i];
    rewards.emplace_back(currency, engine::SaturatingCast<int>(amount));
  }
  auto showcase =
      std::make_shared<PurchaseShowcaseModel>(std::move(rewards), std::nullopt, model->ChestShowcaseSprite);
  showcase->Analytics_Source = "EndlessOffer";
  if (_purchaseRewardFeature != nullptr) _purchaseRewardFeature->ShowShowcase(std::move(showcase));
  if (_endlessOfferFeature != nullptr) {
    // The offer is closed once the showcase has been requested, then queued again so that it can
    // come back afterwards.
    _endlessOfferFeature->CloseEndlessOffer();
    _endlessOfferFeature->AddEndlessOfferInQueue();
  }
}

void EndlessOfferController::Describe(engine::Schema<EndlessOfferController>& popup) {
  popup.Base<BasePopupController<EndlessOfferModel>>()
      .Field("offers", &EndlessOfferController::offers)
      .Field("BonusPointsSlider", &EndlessOfferController::BonusPointsSlider)
      .Field("BonusPointsValueText", &EndlessOfferController::BonusPointsValueText)
      .Field("BonusRewardTexts", &EndlessOfferController::BonusRewardTexts)
      .Field("timerText", &EndlessOfferController::timerText)
      .Field("CloseButton", &EndlessOfferController::CloseButton)
      .Field("moveDuration", &EndlessOfferController::moveDuration)
      .Service(&EndlessOfferController::_endlessOfferFeature)
      .Service(&EndlessOfferController::_anchorValueFeature)
      .Service(&EndlessOfferController::_currenciesFeature)
      .Service(&EndlessOfferController::_analyticsFeature)
      .Service(&EndlessOfferController::_runtimeUIFeature)
      .Service(&EndlessOfferController::_timerFeature)
      .Service(&EndlessOfferController::_purchaseRewardFeature)
      .Operation("ResetProgress", &EndlessOfferController::ResetProgress)
      .Operation("CloseEndlessOffer", &EndlessOfferController::CloseEndlessOffer);
}

}  // namespace game
