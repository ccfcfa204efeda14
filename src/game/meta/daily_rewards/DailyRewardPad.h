#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/async/Sequence.h"
#include "engine/core/Handle.h"
#include "engine/scene/EventList.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "game/meta/daily_rewards/DailyRewardModels.h"

namespace game {

class AnalyticsFeature;
class CurrenciesFeature;
class LevelFeature;
class RewardsValueFeature;

/// What a day's pad pays and the labels that show it, one per entry.
struct DailyReward {
  std::vector<engine::Handle<engine::Label>> rewardTexts;
  std::shared_ptr<DailyRewardRewardConfig> rewardConfig;

  static void Describe(engine::Schema<DailyReward>& reward) {
    reward.Field("rewardTexts", &DailyReward::rewardTexts).Field("rewardConfig", &DailyReward::rewardConfig);
  }
};

/// One day of the daily-reward calendar: closed, offered (its cover flies off), or taken (a
/// tick). Paying it adds its rewards, twice as much after a video.
class DailyRewardPad : public engine::Component {
 public:
  engine::Handle<engine::Label> title;
  glm::vec4 ActiveColor{1.0f};
  glm::vec4 InactiveColor{0.6f, 0.55f, 0.5f, 1.0f};
  engine::Handle<engine::ImageView> bgImage;
  glm::vec4 bgActive{1.0f};
  glm::vec4 bgClaimed{0.8f, 0.9f, 0.8f, 1.0f};
  glm::vec4 bgClosed{0.85f, 0.8f, 0.72f, 1.0f};
  engine::Handle<engine::Object> rewardImage;
  engine::Handle<engine::Object> rewardText;
  engine::Handle<engine::Object> check;
  engine::Handle<engine::Object> CloseOverlay;
  DailyReward Rewards;
  bool UseMoneyBag = true;
  engine::EventList<> onAlreadyComplete;
  engine::EventList<> onUnlock;
  engine::EventList<> onClaim;
  engine::EventList<> onClose;

  void UnlockAndComplete();
  void Close();
  void SetUnlock(bool active, engine::Transform* closeOverlayParent);
  void Unlock();
  /// Pays the pad's rewards (doubled after a video) and shows it taken.
  void Activate(bool rvClaim);
  /// The soft money of an entry: a share of the money bag, rounded to hundreds from 100 up.
  int CalculateRewardIncome(float coeff, float bonusMult) const;
  void UpdateRewardText();
  void ActivateOverlayAnimation();

  static void Describe(engine::Schema<DailyRewardPad>& pad);

 private:
  void Show(engine::Handle<engine::Object>& part, bool active);

  LevelFeature* _levelFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  RewardsValueFeature* _rewardsValueFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  engine::TweenHandle moveTween_;
  engine::TweenHandle turnTween_;
  engine::TweenHandle fadeTween_;
};

/// The calendar: the pads in day order, and where an offered pad's cover goes while it flies.
class DailyRewardGroup : public engine::Component {
 public:
  std::vector<engine::Handle<DailyRewardPad>> dailyRewardPanel;
  engine::Handle<engine::Transform> CloseOverlayParent;

  int PadCount() const { return static_cast<int>(dailyRewardPanel.size()); }
  void ActivatePads(int currentPadIndex, bool padsState);
  void ClaimPad(int currentPadIndex, bool rvClaim);

  static void Describe(engine::Schema<DailyRewardGroup>& group);

 private:
  template <typename Current>
  void ShowAround(int index, Current current);
};

}  // namespace game
