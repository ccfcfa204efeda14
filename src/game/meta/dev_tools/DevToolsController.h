#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/Schema.h"
#include "engine/scene/Component.h"
#include "game/meta/dev_tools/DevToolsConfig.h"

namespace engine {
class Collider;
class VirtualCamera;
}  // namespace engine

namespace game {

class AdsFeature;
class AfkFeature;
class AnalyticsFeature;
class Carry;
class CurrenciesFeature;
class EndlessOfferFeature;
class IncidentsManager;
class IDelayedUnlockTargets;
class IDevTaskTools;
class LevelFeature;
class MovementController;
class SceneFeature;
class Stats;
class TimeScaleFeature;

/// What the developer tools need of the daily tasks: a new set drawn now.
class IDevTaskTools {
 public:
  virtual ~IDevTaskTools() = default;
  virtual void GenerateNewDailyTasks() = 0;
};

/// A panel of buttons for testing a shelter quickly: currencies, stars and capacity, the game
/// speed, shelter switches, unlocks, idle and video switches, and movement cheats. Its scene
/// references are taken again after every scene load, and before any cheat that needs them.
class DevToolsController : public engine::Component {
 public:
  LevelFeature* _levelFeature = nullptr;
  CurrenciesFeature* _currenciesFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  TimeScaleFeature* _timeScaleFeature = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  AfkFeature* _afkFeature = nullptr;
  AdsFeature* _adsFeature = nullptr;
  IDelayedUnlockTargets* _unlocks = nullptr;
  IDevTaskTools* _dailyTaskFeature = nullptr;
  EndlessOfferFeature* _endlessOfferFeature = nullptr;

  std::vector<engine::Handle<engine::Object>> SpecialTools;
  std::vector<engine::Handle<engine::Object>> CurrenciesTools;
  std::vector<engine::Handle<engine::Object>> IncidentTools;
  std::vector<engine::Handle<engine::Object>> TimeTools;
  std::vector<engine::Handle<engine::Object>> TaskTools;

  bool IsGhostMode = false;
  bool IsFlashMode = false;
  bool IsMercuryMode = false;

  void OnEnabled() override;
  void OnDisabled() override;
  void Initialize();

  void SwitchSpecialTools() { Switch(SpecialTools, specialShown_); }
  void SwitchCurrenciesTools() { Switch(CurrenciesTools, currenciesShown_); }
  void SwitchIncidentTools() { Switch(IncidentTools, incidentShown_); }
  void TimeToolsTools() { Switch(TimeTools, timeShown_); }
  void TaskToolsActivate() { Switch(TaskTools, taskShown_); }
  void GoToNextFlopHouse();
  void GoToPreviousFlopHouse();
  void GhostMode();
  void FlashMode(float BonusSpeed);
  void MercuryMode();
  void MakeTycoon();
  void AddMoney();
  void ResetMoney();
  void AddCurrency();
  void ResetCurrency();
  void AddToken();
  void ResetToken();
  void AddStars();
  void AddCapacity();
  void MakeOP();
  void UnlockEndlessOffer();
  void UnlockDailyTask();
  void RegenerateDailyTask();
  void OffAFK();
  void BuyNextRoom();
  void DoubleTimeScale();
  void DivideTimeScale();
  void ResetTimeScale();
  void Skip10m();
  void StartIncidentByName(std::string name);
  void StartEventByName(std::string name);
  void OffRV(bool state);

  static void Describe(engine::Schema<DevToolsController>& controller);

 private:
  void Switch(std::vector<engine::Handle<engine::Object>>& group, bool& shown);
  bool HavePlayer();
  /// The scheduler known from the last initialisation, or none after a search that is logged.
  IncidentsManager* Scheduler();

  engine::Handle<MovementController> movement_;
  engine::Handle<engine::Collider> collider_;
  engine::Handle<Carry> carry_;
  engine::Handle<Stats> stats_;
  engine::Handle<engine::VirtualCamera> followCamera_;
  engine::Handle<engine::Object> flashParticle_;
  engine::Handle<IncidentsManager> scheduler_;
  engine::Connection sceneLoaded_;
  bool specialShown_ = false;
  bool currenciesShown_ = false;
  bool incidentShown_ = false;
  bool timeShown_ = false;
  bool taskShown_ = false;
};

}  // namespace game
