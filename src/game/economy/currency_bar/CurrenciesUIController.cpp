/*
 * Connects the currency buttons to the shop and reveals the token group once player progression is
 * unlocked. OnStart attaches the clicks, then either shows the group at once or waits for the
 * unlock signal. UnlockTokens and OnDestroyed both end that wait, with unlocked_ marking that it
 * is still pending. Clicks go through OpenShop, which passes on a string naming the entry point.
 */
#include "game/economy/currency_bar/CurrenciesUIController.h"

#include "game/economy/currencies/IPlayerProgression.h"
#include "game/economy/currency_bar/IShopOpener.h"

namespace game {

void CurrenciesUIController::OnStart() {
  engine::Handle<engine::Thing> self(this);
  // Each button is optional: an unset or destroyed one is skipped and the others are still
  // connected.
  if (engine::Button* button = gemButton.Get()) button->onClick.AddListener(self, [this] { OpenShopGem(); });
  if (engine::Button* button = moneyButton.Get())
    button->onClick.AddListener(self, [this] { OpenShopMoney(); });
  if (engine::Button* button = tokensButton.Get())
    button->onClick.AddListener(self, [this] { OpenShopTokens(); });
  if (_playerProgressionFeature == nullptr) return;
  // The state is checked before subscribing, because an unlock that happened before this start
  // would not be announced again to a new listener.
  if (_playerProgressionFeature->IsUnlocked()) {
    UnlockTokens();
  } else {
    unlocked_ = _playerProgressionFeature->OnUnlockedSignal().AddOwned(self, [this] { UnlockTokens(); });
  }
}

void CurrenciesUIController::UnlockTokens() {
  if (engine::Object* group = tokens.Get()) group->SetActive(true);
  // The connection is empty when OnStart calls this directly or when it runs a second time, so
  // there is nothing to remove. When the signal makes the call, the listener removes itself here.
  if (unlocked_ && _playerProgressionFeature != nullptr)
    _playerProgressionFeature->OnUnlockedSignal().Remove(unlocked_);
  unlocked_ = {};
}

void CurrenciesUIController::OnDestroyed() {
  if (unlocked_ && _playerProgressionFeature != nullptr)
    _playerProgressionFeature->OnUnlockedSignal().Remove(unlocked_);
  unlocked_ = {};
}

// Gives nullptr for a type outside the switch as well as for a button that is unset or destroyed.
// The transform belongs to the button, so callers should ask again instead of keeping the pointer.
engine::Transform* CurrenciesUIController::PillOf(Enums::CurrencyType type) const {
  const engine::Handle<engine::Button>* pill = nullptr;
  switch (type) {
    case Enums::CurrencyType::soft:
      pill = &moneyButton;
      break;
    case Enums::CurrencyType::hard:
      pill = &gemButton;
      break;
    case Enums::CurrencyType::token:
      pill = &tokensButton;
      break;
  }
  engine::Button* button = pill != nullptr ? pill->Get() : nullptr;
  return button != nullptr ? &button->transform() : nullptr;
}

void CurrenciesUIController::OpenShop(const char* source) {
  // Without a shop service a press does nothing.
  if (_shopFeature != nullptr) _shopFeature->OpenShop(source);
}

void CurrenciesUIController::OpenShopMoney() { OpenShop("Top_Panel_Money"); }
void CurrenciesUIController::OpenShopGem() { OpenShop("Top_Panel_Gem"); }
void CurrenciesUIController::OpenShopTokens() { OpenShop("Top_Panel_Tokens"); }

void CurrenciesUIController::Describe(engine::Schema<CurrenciesUIController>& controller) {
  controller.Base<BaseController<BaseControllerConfig>>()
      .Field("gemButton", &CurrenciesUIController::gemButton)
      .Field("moneyButton", &CurrenciesUIController::moneyButton)
      .Field("tokens", &CurrenciesUIController::tokens)
      .Field("tokensButton", &CurrenciesUIController::tokensButton)
      .Operation("OpenShopMoney", &CurrenciesUIController::OpenShopMoney)
      .Operation("OpenShopGem", &CurrenciesUIController::OpenShopGem)
      .Operation("OpenShopTokens", &CurrenciesUIController::OpenShopTokens)
      .Operation("UnlockTokens", &CurrenciesUIController::UnlockTokens)
      .Service(&CurrenciesUIController::_playerProgressionFeature)
      .Service(&CurrenciesUIController::_shopFeature);
}

}  // namespace game
