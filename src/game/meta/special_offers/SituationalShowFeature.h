#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/reflect/Schema.h"
#include "game/framework/core/BaseController.h"
#include "game/framework/core/BaseControllerConfig.h"
#include "game/framework/core/BaseFeature.h"

namespace engine {
class Assets;
}

namespace game {

class ISaveFeature;
class RuntimeUIFeature;
class SceneFeature;

/// Something to measure once the loading screen has gone: the time the player was away.
class IOfflineIncomeStart {
 public:
  virtual ~IOfflineIncomeStart() = default;
  virtual void CalculateOfflineIncome() = 0;
};

/// The gate of the situational offers: opened by a scene (after a delay, or on a given visit),
/// it lets the premium pack appear when the loading screen ends, and closes again as the next
/// shelter change begins. Either way the end of the loading screen then starts the offline
/// income's measurement.
class SituationalShowFeature : public BaseFeature<> {
 public:
  static constexpr const char* NoModelPath = "PopupNoModel";

  bool offerCanBeShowed = false;
  std::function<void(std::string)> ShowFeatureAction = [](std::string) {};
  std::function<void(int)> TimerUpdateAction = [](int) {};

  RuntimeUIFeature* _runtimeUIFeature = nullptr;
  SceneFeature* _sceneFeature = nullptr;
  IOfflineIncomeStart* _offlineIncomeFeature = nullptr;
  engine::Assets* _assets = nullptr;

  void UnlockSpecialOffer();
  void LockSpecialOffer();
  void ShowSpecialOffer(const std::string& offerName);
  void ShowOnLoadinScreen();
  void ShowInAction(const std::string& args) { ShowFeatureAction(args); }
  void Dispose() override;

  static void Describe(engine::Schema<SituationalShowFeature>& feature);

 private:
  engine::Connection beforeLoad_;
};

/// When a scene's offer shows: after how long, and whether only on one visit.
class ShowOfferConfig : public BaseControllerConfig {
 public:
  float showDelay = 5;
  bool isOneTimeShow = false;
  int timesUntilShow = 1;

  static void Describe(engine::Schema<ShowOfferConfig>& config) {
    config.Base<BaseControllerConfig>()
        .Field("showDelay", &ShowOfferConfig::showDelay)
        .Field("isOneTimeShow", &ShowOfferConfig::isOneTimeShow)
        .Field("timesUntilShow", &ShowOfferConfig::timesUntilShow);
  }
};

/// Opens one special offer a while after its scene starts: on every visit, or once on the
/// configured visit (counted in the shelter's file).
class ShowOfferController : public BaseController<ShowOfferConfig> {
 public:
  /// The offer's popup template, by name; the premium pack when none.
  std::string _specialOfferController;
  bool showOnAwake = false;
  int times = 0;
  ISaveFeature* _saveFeature = nullptr;
  SituationalShowFeature* _situationalShowFeature = nullptr;

  void OnCreated() override;
  void ShowOffer();
  void UnlockOffer();
  void DelayedOffer();

  static void Describe(engine::Schema<ShowOfferController>& controller);

 private:
  std::string OfferId() const;
};

}  // namespace game
