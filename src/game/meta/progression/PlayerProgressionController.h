#pragma once

#include <map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/framework/popups/BasePopupController.h"
#include "game/kit/boosts/PlayerBoostType.h"
#include "game/meta/progression/PlayerProgressionModel.h"

namespace game {

class AnalyticsFeature;
class CurrenciesFeature;
class PlayerBoostFeature;
class PlayerProgressionFeature;
class PlayerProgressionPadController;

/// The progression popup: the chain of pads in a scrolling list, the player's level and the
/// tokens against the next pad's price. The upgrade button buys the next pad and adds its
/// boost; the very first pad is a guided free step, with a hand and no close button.
class PlayerProgressionController : public BasePopupController<PlayerProgressionModel> {
 public:
  engine::Handle<engine::Object> smallPadTemplate;
  engine::Handle<engine::Object> bigPadTemplate;
  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::Transform> content;
  engine::Handle<engine::Button> UpgradeButton;
  engine::Handle<engine::Button> CloseButton;
  engine::Handle<engine::Label> levelText;
  engine::Handle<engine::Label> costText;
  engine::Handle<engine::Object> tutorialAHand;

  void SetStyles();
  void GeneratePlayerProgressionPads();
  void LoadActivePads();
  void SetCost(int cost);
  void SetLevelText(int level);
  void ActivatePad(int level, bool withAnimation);
  engine::Task ActivateNextLevel();
  static float CalculateValue(const PlayerProgressionPad& pad);
  engine::Task ScrollToElement(int index, bool useTween);
  /// Where the list must stand to show `index`: 1 at the top, and 1 whenever it all fits.
  float ScrollTarget(int index) const;
  void Close();
  bool CheckCanByNext() const;
  void SetupTutorial();
  void EndTutorial();
  const std::vector<engine::Handle<PlayerProgressionPadController>>& Pads() const {
    return _playerProgressionControllers;
  }

  static void Describe(engine::Schema<PlayerProgressionController>& popup);

 protected:
  void OnInitialize() override;
  engine::Task HideAnimation() override;

 private:
  int Cost(int index) const;
  void Buy();

  CurrenciesFeature* _currenciesFeature = nullptr;
  PlayerProgressionFeature* _playerProgressionFeature = nullptr;
  PlayerBoostFeature* _playerBoostFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  std::map<PlayerBoostType, int> _boostsCounts;
  std::map<PlayerBoostType, float> _boostsValues;
  std::vector<engine::Handle<PlayerProgressionPadController>> _playerProgressionControllers;
  engine::Connection upgrade_;
  engine::Connection close_;
  engine::Task buying_;
  engine::Task scroll_;
};

}  // namespace game
