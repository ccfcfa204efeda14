/*
 * Keeps the saved progress of the pad chain and decides when the next pad can be bought.
 * Initialize reads the saved state, creates the button once unlocked, loads the model, rebuilds
 * its pads and ends with the affordability check. LastLevel ties the parts together: it is the
 * saved count and also the index of the next pad. Services are reached through pointers that are
 * tested for null before use, so a missing one skips its step.
 */
#include "game/meta/progression/PlayerProgressionFeature.h"

#include "engine/content/Assets.h"
#include "engine/core/Numbers.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/currencies/CurrenciesFeature.h"
#include "game/economy/currencies/TokenManager.h"
#include "game/framework/popups/RuntimeUIFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/meta/progression/PlayerProgressionController.h"

namespace game {
namespace {
constexpr SaveFileVariant kPlayerFile = SaveFileVariant::Player;
}

void PlayerProgressionFeature::Initialize() {
  if (_saveFeature != nullptr) {
    isUnlocked_ = _saveFeature->Load<bool>(UnlockKey, false, kPlayerFile);
    LastLevel = _saveFeature->Load<int>(SaveKey, 0, kPlayerFile);
    // The file stores whether the tutorial is finished, so the value is inverted: with no saved
    // entry the default false makes IsTutorial true.
    IsTutorial = !_saveFeature->Load<bool>(TutorialKey, false, kPlayerFile);
  }
  // Initialize runs again from Unlock, and IsButtonCreated keeps that second pass from raising
  // OnUnlocked or making another button.
  if (isUnlocked_ && !IsButtonCreated) {
    OnUnlocked.Raise();
    if (_runtimeUIFeature != nullptr) _runtimeUIFeature->GenerateUIElement(ButtonPath, UI_Priority::Low);
    IsButtonCreated = true;
  }
  if (_assets != nullptr && !_playerProgressionModel)
    _playerProgressionModel = _assets->Load<PlayerProgressionModel>(ModelPath);
  // The pads must be rebuilt before CheckCanBuy, which reads their count and costs.
  if (_playerProgressionModel && _assets != nullptr)
    _playerProgressionModel->SyncProgressionPadsFromRemoteConfig(*_assets);
  CheckCanBuy();
}

void PlayerProgressionFeature::Unlock() {
  isUnlocked_ = true;
  // Saved before Initialize, which loads this flag again and would otherwise overwrite isUnlocked_
  // with the old value.
  if (_saveFeature != nullptr) _saveFeature->Save(true, UnlockKey, kPlayerFile);
  Initialize();
}

int PlayerProgressionFeature::PadCount() const {
  return _playerProgressionModel ? static_cast<int>(_playerProgressionModel->playerProgressionPads.size())
                                 : 0;
}

void PlayerProgressionFeature::CheckCanBuy() {
  // With three pads, LastLevel 3 means the chain is complete and there is no price to look up.
  if (LastLevel < 0 || LastLevel >= PadCount() || _currenciesFeature == nullptr) return;
  TokenManager* tokens = _currenciesFeature->Token();
  const int cost = _playerProgressionModel->playerProgressionPads[static_cast<size_t>(LastLevel)].cost;
  if (tokens != nullptr && tokens->CanBuy(cost)) NextLevelCanBeBought.Raise();
}

void PlayerProgressionFeature::OpenWindowFromButton() {
  if (IsPopUpOpen || _runtimeUIFeature == nullptr || !_playerProgressionModel) return;
  // Set before the popup is requested, so another press is ignored until the callback clears it.
  IsPopUpOpen = true;
  if (_analyticsFeature != nullptr) _analyticsFeature->PopUp_Click("PlayerProgression");
  _runtimeUIFeature->ShowPopUp(std::string(PopupPath), _playerProgressionModel, nullptr,
                               [this] { IsPopUpOpen = false; });
}

void PlayerProgressionFeature::Close() {
  if (game::PlayerProgressionController* popup = PlayerProgressionController.Get()) popup->Close();
}

void PlayerProgressionFeature::IncreasePlayerLevel() {
  // Stops at the largest int instead of wrapping to a negative index.
  LastLevel = engine::SaturatingAdd32(LastLevel, 1);
  if (_saveFeature != nullptr) _saveFeature->Save(LastLevel, SaveKey, kPlayerFile);
}

void PlayerProgressionFeature::EndTutorial() {
  IsTutorial = false;
  if (_saveFeature != nullptr) _saveFeature->Save(true, TutorialKey, kPlayerFile);
}

void PlayerProgressionFeature::Describe(engine::Schema<PlayerProgressionFeature>& feature) {
  feature.Base<BaseFeature<>>()
      .Service(&PlayerProgressionFeature::_currenciesFeature)
      .Service(&PlayerProgressionFeature::_runtimeUIFeature)
      .Service(&PlayerProgressionFeature::_saveFeature)
      .Service(&PlayerProgressionFeature::_analyticsFeature)
      .Service(&PlayerProgressionFeature::_assets);
}

}  // namespace game
