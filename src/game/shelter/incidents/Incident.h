#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EventList.h"
#include "game/economy/hints/Hint.h"
#include "game/framework/ads/InterstitialParameterId.h"
#include "game/framework/core/BaseController.h"
#include "game/kit/animation/AnimationData.h"
#include "game/shelter/incidents/IncidentConfig.h"
#include "game/shelter/incidents/IncidentsManager.h"

namespace engine {
class Animator;
}

namespace game {

class AdsFeature;
class SetAnimationParameter;
class AnalyticsFeature;
class IDailyTaskProgress;
class IncidentsManager;

/// Base of everything that can go wrong in the shelter. The scheduler asks `Check` whether the
/// incident can break out now and then calls `Activate`; the incident shows its hint, points
/// the shared guide arrow and, once the player has put things right, `Deactivate` does the
/// bookkeeping: the interstitial, the daily task, the hint's reward and the analytics report.
/// A subclass's `Deactivate` returns at once when the incident is not running, so a late or
/// second call (a leftover pad, an upgrade after the pad) completes nothing twice.
class Incident : public BaseController<IncidentConfig> {
 public:
  static constexpr const char* ResolveTaskId = "resolve_incidents";
  static constexpr const char* CompletedLocation = "Incident completed";

  bool ShowAnimation = true;
  int CurrencyReward = 1;
  engine::Handle<IncidentsManager> manager;
  engine::EventList<> OnIncidentStart;
  engine::EventList<> OnIncidentEnd;
  std::string Icon;
  std::string HintText;
  std::string IncidentType;
  std::shared_ptr<Hint> HintData = std::make_shared<Hint>();
  bool Activated = false;
  bool isQuited = false;

  virtual bool Check() { return true; }
  virtual void Activate(IncidentsManager* by);
  virtual void LogIncidentEnd_Analytic();
  virtual void LogIncidentFail_Analytic();
  virtual void Deactivate();

  Enums::CurrencyType CurrencyType() const;
  int Reward() const;

  void ArrowToTarget(engine::Transform* target);
  void ShowArrow();
  void HideArrow();
  void ShowArrow(engine::Transform*) { ShowArrow(); }
  void HideArrow(engine::Transform*) { HideArrow(); }

  void OnEnabled() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  static void Describe(engine::Schema<Incident>& incident);

 protected:
  Incident() = default;

  /// The configuration as the subclass's own kind, or none.
  template <typename C>
  const C* ConfigAs() const {
    return dynamic_cast<const C*>(config.get());
  }
  /// Requests the interstitial of one incident kind's own placement.
  void ShowOwnInterstitial(InterstitialParameterId placement);
  /// Puts the incident's hint on the card, when the shelter has one.
  void ShowIncidentHint();
  /// Sets where the camera looks when the hint card is pressed.
  void SetHintLookPoint(engine::Transform* point);
  /// A copy of a template at a pose; nullptr (logged) when the path names none.
  engine::Object* Spawn(const std::string& path, engine::Vec3 position, engine::Quat rotation,
                        engine::Transform* parent = nullptr);
  engine::Transform* PlayerTransform();
  /// The player's animator switch, for the taser pose.
  SetAnimationParameter* PlayerAnimator();
  static void Apply(const std::vector<AnimationData>& settings, engine::Animator* animator);
  /// Has the camera director show `target` and come back; a negative stay takes its default.
  void CameraShowAndBack(engine::Transform* target, float seconds = -1);

  AnalyticsFeature* _analyticsFeature = nullptr;
  IDailyTaskProgress* DailyTaskFeature = nullptr;
  AdsFeature* _adsFeature = nullptr;
};

}  // namespace game
