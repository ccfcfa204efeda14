#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class Assets;
class Object;
}  // namespace engine

namespace game {

class EndlessOfferController;
class ISaveFeature;
class RuntimeUIFeature;
class TimerFeature;

/// The endless offer: its unlock flag (per shelter), its button, the popup, and the day's
/// progress along the chain (cards claimed, bonus points, last chest), which starts again on a
/// new day.
class EndlessOfferFeature : public BaseFeature<> {
 public:
  static constexpr std::string_view EndlessOfferUIFolder = "UI/EndlessOffer";
  static constexpr std::string_view PopupPath = "EndlessOffer/EndlessOffer";
  static constexpr std::string_view UnlockedKey = "IsEndlessOfferUnlocked";
  static constexpr std::string_view ModelPath = "EndlessOfferModel";
  static constexpr std::string_view TimerId = "EndlessOffer";

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  TimerFeature* _timerFeature = nullptr;
  engine::Assets* _assets = nullptr;

  bool IsEndlessOfferOpen = false;
  bool IsEndlessOfferButtonCreated = false;
  /// The last popup that set itself up; reads as none once it has gone.
  engine::Handle<EndlessOfferController> endlessOfferController;
  std::string lastDayOfferSaveKey = "EndlessOfferLastDay";
  std::string lastOpenOfferSaveKey = "lastOpenEndlessOffer";
  std::string BonusValuetProgressSaveKey = "EndlessOfferBonusValue";
  std::string BonusCheckpointProgressSaveKey = "EndlessOfferBonusCheckpoint";

  void Initialize();
  bool IsUnlocked();
  void UnlockEndlessOffer();
  void OpenEndlessOfferFromButton() { OpenEndlessOffer("EndlessOffer_Button"); }
  void OpenEndlessOffer(const std::string& shopSource);
  void AddEndlessOfferInQueue();
  void CloseEndlessOffer();
  /// Scrolls the row of the popup a claim was made in, when that popup is still there.
  void ScrollNext(const engine::Handle<EndlessOfferController>& claimedIn);
  int LoadProgress();
  int LoadBonusValue();
  int LoadLastBonusCheckpoint();
  void SaveProgress(int index);
  void SaveBonusCheckpoint(int index);
  void ResetProgress();
  static int Sum(int n);
  /// The popup's countdown timer, restarted when it is first registered in a run.
  void EnsureTimer();
  engine::Object* Button() const { return button_.Get(); }

  static void Describe(engine::Schema<EndlessOfferFeature>& feature);

 private:
  engine::Handle<engine::Object> button_;
  bool timerRestarted_ = false;
};

}  // namespace game
