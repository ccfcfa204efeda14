/*
 * Runs the progression popup: it builds a list of pads from the model, lights those already bought
 * and sells the next one for tokens. The feature's LastLevel drives everything; it counts the
 * bought pads and is therefore also the index of the next pad to buy. OnInitialize prepares the
 * list and labels, then a click on the upgrade button goes through Buy to ActivateNextLevel, which
 * pays, raises the level, lights the pad, adds the boost and scrolls on. In the tutorial the
 * purchase is free and the close button stays hidden until it is made.
 */
#include "game/meta/progression/PlayerProgressionController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/helpers/NumbersExtended.h"
#include "game/meta/progression/PlayerProgressionFeature.h"
#include "game/meta/progression/PlayerProgressionPadController.h"

namespace game {
namespace {

// A missing feature or token manager counts as a balance of 0, so only pads that cost nothing look
// affordable then.
uint64_t TokenBalance(CurrenciesFeature* currencies) {
  TokenManager* tokens = currencies != nullptr ? currencies->Token() : nullptr;
  return tokens != nullptr ? tokens->Value() : 0;
}

}  // namespace

// An index outside the list costs 0. Callers rely on this for an empty list, where pads - 1 is -1.
int PlayerProgressionController::Cost(int index) const {
  if (!model || index < 0 || index >= static_cast<int>(model->playerProgressionPads.size())) return 0;
  return model->playerProgressionPads[static_cast<size_t>(index)].cost;
}

void PlayerProgressionController::OnInitialize() {
  if (!model) return;
  // The sync comes first because the pad views, the pad count and the costs below are all taken
  // from the model's list.
  if (_diInstanceGenerator != nullptr) model->SyncProgressionPadsFromRemoteConfig(*_diInstanceGenerator);
  _popupWindowState = PopupWindowState::Active;
  if (_playerProgressionFeature != nullptr) _playerProgressionFeature->PlayerProgressionController = this;
  SetStyles();
  GeneratePlayerProgressionPads();
  LoadActivePads();
  const int pads = static_cast<int>(model->playerProgressionPads.size());
  const int last = _playerProgressionFeature != nullptr ? _playerProgressionFeature->LastLevel : 0;
  // Once everything is bought LastLevel equals the pad count, so the index is capped: with 10 pads
  // and LastLevel 10 the label shows the cost of pad 9.
  SetCost(Cost(std::min(last, pads - 1)));
  SetLevelText(last);
  if (engine::Button* upgrade = UpgradeButton.Get(); upgrade != nullptr && !upgrade_)
    upgrade_ = upgrade->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { Buy(); });
  if (engine::Button* close = CloseButton.Get(); close != nullptr && !close_)
    close_ = close->onClick.AddListener(engine::Handle<engine::Thing>(this), [this] { Close(); });
  // This has to follow SetCost, since SetupTutorial replaces the cost text with "Free".
  if (_playerProgressionFeature != nullptr && _playerProgressionFeature->IsTutorial) SetupTutorial();
}

// The style belongs to the world and not to one pad, so it is filled in once, before any pad view
// is made.
void PlayerProgressionController::SetStyles() {
  PadStyle& style = PlayerProgressionPadController::Style(world());
  style.ActiveIconColor = model->activeIconColor;
  style.ActiveTextColor = model->activeTextColor;
  style.ActiveAbilityTextColor = model->activeAbilityTextColor;
  style.inactiveFont = model->inactiveFont;
  style.activeFont = model->activeFont;
}

// Rebuilds the whole list. Counts start at 1 and values at 0 for each boost type, so every pad
// learns its rank and running total within its type. For speed 10, capacity 1, speed 5 the third
// pad gets ability level 2 and a total of 15.
void PlayerProgressionController::GeneratePlayerProgressionPads() {
  for (PlayerBoostType type : PlayerBoostTypeUtils::All) {
    _boostsCounts[type] = 1;
    _boostsValues[type] = 0;
  }
  _playerProgressionControllers.clear();
  engine::Transform* list = content.Get();
  if (list == nullptr || _diInstanceGenerator == nullptr) return;
  // Walks from the end, so the indices still to come stay valid if a destroyed child leaves the
  // list.
  for (size_t i = list->children().size(); i-- > 0;) world().Destroy(list->children()[i]->object());
  const auto& pads = model->playerProgressionPads;
  for (size_t i = 0; i < pads.size(); ++i) {
    const PlayerProgressionPad& pad = pads[i];
    engine::Object* pattern = (pad.boost && pad.boost->isBig ? bigPadTemplate : smallPadTemplate).Get();
    if (pattern == nullptr) continue;
    engine::Object& made = _diInstanceGenerator->Instantiate(*pattern, list);
    made.SetActive(true);
    auto* view = made.GetComponent<PlayerProgressionPadController>();
    if (view == nullptr) continue;
    // A pad without a boost counts as movement speed; ActivateNextLevel makes the same choice, and
    // the two must agree for the shown totals to match the boosts given.
    const PlayerBoostType type = pad.boost ? pad.boost->type : PlayerBoostType::MovementSpeed;
    const int abilityLevel = _boostsCounts[type]++;
    _boostsValues[type] += pad.boostValue;
    view->SetUp(pad, static_cast<int>(i) + model->StartLevel, abilityLevel, _boostsValues[type]);
    _playerProgressionControllers.emplace_back(view);
  }
}

// Restores the bought pads without animation. It scrolls only when there is still a pad to buy.
// Each ActivatePad call also rewrites the labels, and the last one leaves the cost of the next pad
// showing.
void PlayerProgressionController::LoadActivePads() {
  const int last = _playerProgressionFeature != nullptr ? _playerProgressionFeature->LastLevel : 0;
  if (last < static_cast<int>(_playerProgressionControllers.size())) scroll_ = ScrollToElement(last, false);
  for (int level = 0; level < last; ++level) ActivatePad(level, false);
}

// Takes the zero-based index of the pad just bought and shows the cost of the one after it: level
// 3 lights pad 3 and shows the cost of pad 4. The index is clamped, so a level beyond the list
// lights the last pad.
void PlayerProgressionController::ActivatePad(int level, bool withAnimation) {
  const int pads = static_cast<int>(_playerProgressionControllers.size());
  if (pads == 0) return;
  if (PlayerProgressionPadController* view =
          _playerProgressionControllers[static_cast<size_t>(std::clamp(level, 0, pads - 1))].Get()) {
    static_cast<void>(view->Activate(withAnimation));
  }
  SetLevelText(level);
  SetCost(Cost(std::min(level + 1, pads - 1)));
}

// The number comes from the feature's LastLevel and not from the argument, so the level must be
// raised before this is called. StartLevel 1 with LastLevel 3 gives "Level 3".
void PlayerProgressionController::SetLevelText(int) {
  const int last = _playerProgressionFeature != nullptr ? _playerProgressionFeature->LastLevel : 0;
  if (engine::Label* text = levelText.Get())
    text->SetText(fmt::format("Level {}", model->StartLevel + last - 1));
}

void PlayerProgressionController::SetCost(int cost) {
  const uint64_t balance = TokenBalance(_currenciesFeature);
  // A negative cost is raised to 0 before the cast, as it would otherwise turn into a huge
  // unsigned number. A balance equal to the cost is enough and shows green.
  const bool short_ = balance < static_cast<uint64_t>(std::max(cost, 0));
  if (engine::Label* text = costText.Get()) {
    text->SetText(fmt::format("<color={}><size=130%>{}</size></color>/<size=100%>{}</size>",
                              short_ ? "red" : "green", balance, cost));
  }
}

// Carry capacity is a plain amount, while other boosts are stored as percentages: 15 becomes 0.15.
float PlayerProgressionController::CalculateValue(const PlayerProgressionPad& pad) {
  const bool units = pad.boost && pad.boost->type == PlayerBoostType::CarryCapacity;
  return units ? pad.boostValue : pad.boostValue / 100.0f;
}

// Refuses purchases once the popup is hiding. The task is kept in a member because it carries on
// after this call, through a wait and a scroll.
void PlayerProgressionController::Buy() {
  if (hiding()) return;
  buying_ = ActivateNextLevel();
}

// Payment, level, pad and boost are all handled before the first co_await, so the purchase does
// not depend on the wait or the scroll finishing.
engine::Task PlayerProgressionController::ActivateNextLevel() {
  if (_playerProgressionFeature == nullptr || !model) co_return;
  const int i = _playerProgressionFeature->LastLevel;
  // The index must fit both the views and the model's pads. It equals their count when everything
  // has been bought, and the click then ends with a warning.
  if (i < 0 || i >= static_cast<int>(_playerProgressionControllers.size()) ||
      i >= static_cast<int>(model->playerProgressionPads.size())) {
    engine::Log::Warning("Index out of range!");
    co_return;
  }
  const bool tutorial = _playerProgressionFeature->IsTutorial;
  // The pad is copied, so its cost and boost stay the same through the calls that follow.
  const PlayerProgressionPad pad = model->playerProgressionPads[static_cast<size_t>(i)];
  TokenManager* tokens = _currenciesFeature != nullptr ? _currenciesFeature->Token() : nullptr;
  if (!tutorial && (tokens == nullptr || !tokens->CanBuy(pad.cost))) co_return;
  const PlayerBoostType type = pad.boost ? pad.boost->type : PlayerBoostType::MovementSpeed;
  if (_analyticsFeature != nullptr) {
    _analyticsFeature->LogPlayerProgression(
        i + model->StartLevel, fmt::format("{}_{}", PlayerBoostTypeUtils::Name(type), pad.boostValue));
  }
  // tokens cannot be null here outside the tutorial, because the check above has already returned
  // in that case.
  if (!tutorial && !tokens->Buy(pad.cost)) co_return;
  _playerProgressionFeature->IncreasePlayerLevel();
  // With the level already raised, LastLevel - 1 is the pad just bought. The call also rewrites
  // the cost label, which replaces "Free" after the tutorial purchase.
  ActivatePad(_playerProgressionFeature->LastLevel - 1, true);
  if (_playerBoostFeature != nullptr) _playerBoostFeature->AddBoost(type, CalculateValue(pad));
  if (tutorial) EndTutorial();
  co_await NumbersExtended::AsyncWait(world(), 0.2f);
  if (_playerProgressionFeature->LastLevel < static_cast<int>(_playerProgressionControllers.size()))
    co_await ScrollToElement(_playerProgressionFeature->LastLevel, true);
}

// Finds the scroll position that centres a pad, where 1 is the top and 0 the bottom. Missing parts
// or an index outside the list give the top.
float PlayerProgressionController::ScrollTarget(int index) const {
  engine::ScrollView* scroll = scrollRect.Get();
  engine::Transform* list = content.Get();
  if (scroll == nullptr || list == nullptr || index < 0 ||
      index >= static_cast<int>(_playerProgressionControllers.size()))
    return 1;
  PlayerProgressionPadController* view = _playerProgressionControllers[static_cast<size_t>(index)].Get();
  auto* viewRect = view != nullptr ? view->object().GetComponent<engine::RectTransform>() : nullptr;
  auto* contentRect = list->object().GetComponent<engine::RectTransform>();
  auto* viewport = scroll->object().GetComponent<engine::RectTransform>();
  if (viewRect == nullptr || contentRect == nullptr || viewport == nullptr) return 1;
  const engine::UiRectangle item = viewRect->screenRect();
  const engine::UiRectangle all = contentRect->screenRect();
  const engine::UiRectangle shown = viewport->screenRect();
  const float range = all.size.y - shown.size.y;
  // A list that fits its view has nowhere to scroll: it stays at the top.
  if (!(range > 0)) return 1;
  // For content 2000 high, a view of 800 and a pad of 200 starting at 900, fromTop is 900 + 100 -
  // 400 = 600 and the range is 1200, so the result is 0.5. The first pad gives -300, or 1.25,
  // which the clamp brings back to 1.
  const float fromTop = item.position.y - all.position.y + item.size.y / 2 - shown.size.y / 2;
  return std::clamp(1.0f - fromTop / range, 0.0f, 1.0f);
}

engine::Task PlayerProgressionController::ScrollToElement(int index, bool useTween) {
  // ScrollTarget reads screen rectangles, so the layout has to be brought up to date first; pads
  // made a moment ago would otherwise be measured before they are placed.
  world().GetSystem<engine::UiSystem>().ForceLayout();
  const float target = ScrollTarget(index);
  engine::ScrollView* scroll = scrollRect.Get();
  if (scroll == nullptr) co_return;
  if (!useTween) {
    scroll->SetNormalizedPosition(target);
    co_return;
  }
  engine::TweenHandle move = engine::Tween::Float(
      *scroll, [scroll] { return scroll->normalizedPosition(); },
      [scroll](float position) { scroll->SetNormalizedPosition(position); }, target, 0.4f);
  // Unscaled time keeps the scroll moving even while the game's time is slowed or stopped.
  move.Eased(engine::Ease::InOutSine).Unscaled();
  co_await move;
}

void PlayerProgressionController::Close() {
  // Only an active popup can start closing, so a second click does not hide it twice.
  if (_popupWindowState != PopupWindowState::Active) return;
  _popupWindowState = PopupWindowState::Closing;
  PopUpHide();
}

// The listeners go before the animation is awaited, so clicks made while the popup fades cannot
// buy or close.
engine::Task PlayerProgressionController::HideAnimation() {
  if (engine::Button* upgrade = UpgradeButton.Get()) upgrade->onClick.RemoveListener(upgrade_);
  if (engine::Button* close = CloseButton.Get()) close->onClick.RemoveListener(close_);
  co_await BasePopupController<PlayerProgressionModel>::HideAnimation();
}

// Uses the same comparison as SetCost, so this answer agrees with the label's colour: 50 tokens
// are enough for a cost of 50.
bool PlayerProgressionController::CheckCanByNext() const {
  const int last = _playerProgressionFeature != nullptr ? _playerProgressionFeature->LastLevel : 0;
  // Once every pad is bought there is no next one to afford.
  if (!model || last < 0 || last >= static_cast<int>(model->playerProgressionPads.size())) return false;
  return TokenBalance(_currenciesFeature) >= static_cast<uint64_t>(std::max(Cost(last), 0));
}

// Hiding the close button leaves the free purchase as the way on; EndTutorial brings the button
// back.
void PlayerProgressionController::SetupTutorial() {
  if (engine::Button* close = CloseButton.Get()) close->object().SetActive(false);
  if (engine::Object* hand = tutorialAHand.Get()) hand->SetActive(true);
  if (engine::Label* text = costText.Get()) text->SetText("<color=green><size=130%>Free</size></color>");
}

void PlayerProgressionController::EndTutorial() {
  if (engine::Button* close = CloseButton.Get()) close->object().SetActive(true);
  if (engine::Object* hand = tutorialAHand.Get()) hand->SetActive(false);
  if (_playerProgressionFeature != nullptr) _playerProgressionFeature->EndTutorial();
}

void PlayerProgressionController::Describe(engine::Schema<PlayerProgressionController>& popup) {
  popup.Base<BasePopupController<PlayerProgressionModel>>()
      .Field("smallPadTemplate", &PlayerProgressionController::smallPadTemplate)
      .Field("bigPadTemplate", &PlayerProgressionController::bigPadTemplate)
      .Field("scrollRect", &PlayerProgressionController::scrollRect)
      .Field("content", &PlayerProgressionController::content)
      .Field("UpgradeButton", &PlayerProgressionController::UpgradeButton)
      .Field("CloseButton", &PlayerProgressionController::CloseButton)
      .Field("levelText", &PlayerProgressionController::levelText)
      .Field("costText", &PlayerProgressionController::costText)
      .Field("tutorialAHand", &PlayerProgressionController::tutorialAHand)
      .Service(&PlayerProgressionController::_currenciesFeature)
      .Service(&PlayerProgressionController::_playerProgressionFeature)
      .Service(&PlayerProgressionController::_playerBoostFeature)
      .Service(&PlayerProgressionController::_analyticsFeature);
  // Close is offered as an operation by name, while Buy is reached through the upgrade button's
  // listener.
  popup.Operation("Close", &PlayerProgressionController::Close);
}

}  // namespace game
