#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "game/economy/currencies/IPlayerProgression.h"
#include "game/framework/core/BaseFeature.h"
#include "game/meta/progression/PlayerProgressionModel.h"

namespace engine {
class Assets;
}

namespace game {

class AnalyticsFeature;
class CurrenciesFeature;
class ISaveFeature;
class PlayerProgressionController;
class RuntimeUIFeature;

/// Player progression: a chain of pads bought one after the other with tokens, each adding a
/// lasting boost to the player. Once unlocked it puts its button on the screen, opens the
/// progression popup from it and says when the next pad has become affordable; the unlock, the
/// pads bought and the free first purchase are kept in the player's file.
class PlayerProgressionFeature : public BaseFeature<>, public IPlayerProgression {
 public:
  static constexpr std::string_view UnlockKey = "IsPlayerLevelingUnlocked";
  static constexpr std::string_view SaveKey = "PlayerProgressionLevel";
  static constexpr std::string_view TutorialKey = "PlayerProgressionTutorial";
  static constexpr std::string_view UIFolder = "UI/PopUp/PlayerLeveling";
  static constexpr std::string_view ButtonPath = "UI/PopUp/PlayerLeveling/PlayerLeveling_Button";
  static constexpr std::string_view PopupPath = "PlayerLeveling/PlayerLeveling_Main_popup";
  static constexpr std::string_view ModelPath = "CharacterLeveling";

  bool IsButtonCreated = false;
  bool IsPopUpOpen = false;
  bool IsTutorial = true;
  /// Pads bought, which is the index of the next one.
  int LastLevel = 0;
  /// The open popup, which registers itself; reads as none once it has gone.
  engine::Handle<game::PlayerProgressionController> PlayerProgressionController;
  engine::Signal<> OnUnlocked;
  engine::Signal<> NextLevelCanBeBought;

  void Initialize();
  void Unlock();
  void CheckCanBuy() override;
  bool IsUnlocked() const override { return isUnlocked_; }
  engine::Signal<>& OnUnlockedSignal() override { return OnUnlocked; }
  void OpenWindowFromButton();
  void Close();
  void IncreasePlayerLevel();
  void EndTutorial();
  std::shared_ptr<PlayerProgressionModel> Model() const { return _playerProgressionModel; }
  int PadCount() const;

  static void Describe(engine::Schema<PlayerProgressionFeature>& feature);

 private:
  CurrenciesFeature* _currenciesFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  engine::Assets* _assets = nullptr;
  std::shared_ptr<PlayerProgressionModel> _playerProgressionModel;
  bool isUnlocked_ = false;
};

}  // namespace game
