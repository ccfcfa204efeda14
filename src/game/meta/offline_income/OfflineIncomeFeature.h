#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "game/framework/core/BaseFeature.h"
#include "game/meta/offline_income/OfflineIncomeModel.h"
#include "game/meta/special_offers/SituationalShowFeature.h"

namespace engine {
class Assets;
class World;
}  // namespace engine

namespace game {

class IRoomProgress;
class ISaveFeature;
class MonoFeature;
class RuntimeUIFeature;
class TimerFeature;

/// Offline income: soft money for the time the game was away. A moment is kept in the
/// shelter's file (stored every five minutes of play and at every pause and quit, but never
/// over one already there); at the first loading screen of a later run the time since then is
/// measured, capped at two hours, and from five minutes on a popup offers the income, free or
/// with a bonus for a few gems. It stays locked until a given buy pad has been bought.
class OfflineIncomeFeature : public BaseFeature<>, public IOfflineIncomeStart {
 public:
  static constexpr std::string_view ModelPath = "OfflineIncome/OfflineIncome";
  static constexpr std::string_view PopupPath = "OfflineIncome_popup";
  static constexpr std::string_view IsOpenedKey = "OfflineIncomeIsOpened";
  static constexpr std::string_view LastExitTimeKey = "LastExitTime";
  static constexpr float SAVE_INTERVAL = 300;

  void Initialize();
  void Unlock();
  void TryToUnlock(const std::string& roomToUnlock);
  void CalculateOfflineIncome() override;
  float GetOfflineMinutesLimit() const;
  float GetRewardCoefficient() const;
  void SaveExitTime();
  void DetectExitTime(float deltaTime);
  void AddMinutesToLastExitTime(int minutes);
  float offlineMinutes() const { return offlineMinutes_; }
  bool IsUnlocked() const { return isUnlocked_; }
  std::shared_ptr<OfflineIncomeModel> Model() const { return model_; }

  void Dispose() override;

  static void Describe(engine::Schema<OfflineIncomeFeature>& feature);

 private:
  void OnPause(bool paused);
  engine::Ticks UtcNow() const;

  ISaveFeature* _saveFeature = nullptr;
  MonoFeature* _monoFeature = nullptr;
  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  IRoomProgress* _roomProgressFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  engine::Assets* _assets = nullptr;
  engine::World* _world = nullptr;

  std::shared_ptr<OfflineIncomeModel> model_;
  bool isUnlocked_ = false;
  bool oneTimeLock = false;
  float offlineMinutes_ = 0;
  engine::Ticks lastExitTime_ = 0;
  float lastSaveTime_ = 0;
  engine::Connection padLoaded_;
  engine::Connection update_;
  engine::Connection pause_;
  engine::Connection quit_;
};

}  // namespace game
