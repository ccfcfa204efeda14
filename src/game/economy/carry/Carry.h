#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "game/framework/ads/InterstitialParameterId.h"
#include "game/kit/helpers/TweenValues.h"
#include "game/kit/tags/Tag.h"

namespace engine {
class Animator;
}

namespace game {

class AdsFeature;
class AnalyticsFeature;
class ConnectController;
class ISaveFeature;
class LevelFeature;

/// On every carriable item: the point, in the item's own space, where the next item sits on it.
class CarryingObject : public engine::Component {
 public:
  engine::Handle<engine::Transform> NextObjectPosition;

  static void Describe(engine::Schema<CarryingObject>& item) {
    item.Base<engine::Component>().Field("NextObjectPosition", &CarryingObject::NextObjectPosition);
  }
};

/// The pile of items a player, worker or visitor holds at its hand point: one kind at a time
/// (the first item's first tag), up to a capacity, each item jumping onto the one below. The
/// player's carry (`isAnalyticsEnabled`) also reports its pick-up and drop-off runs and may
/// show an interstitial when one ends; its capacity may grow by one upgrade per star level.
class Carry : public engine::Component {
 public:
  static constexpr int InterstitialId_Pickup = 9;
  static constexpr int InterstitialId_Drop = 7;

  int maxCapacity = 3;
  float BonusCapacityModifier = 0;
  int defaultMaxCapacity = 3;
  engine::Handle<ConnectController> Handler;
  std::shared_ptr<Tag> CarryingTag;
  std::shared_ptr<Tag> LastCarryingTag;
  engine::Handle<engine::Transform> NextPosition;
  std::vector<engine::Handle<engine::Object>> CarryingObjects;
  engine::Handle<engine::Animator> animator;
  std::string CaryAnimationStateName = "Carry";
  TweenJumpValues GetJumpTween;
  TweenJumpValues DropJumpTween;
  engine::EventList<> Get;
  engine::EventList<> Drop;
  engine::EventList<> OnFullCapacity;
  engine::EventList<> OnEmpty;
  engine::Signal<> OnGet;
  engine::Signal<> OnRemove;
  engine::Signal<> OnChanged;
  std::string currentArea;
  bool currentIsBin = false;
  bool currentHelperActive = false;
  int currentStackCapacity = 1;
  bool isAnalyticsEnabled = false;
  bool CanUpgrade = true;
  bool AutoUpgradeabilityReset = true;
  engine::EventList<> OnUpgrade;
  int LastCapacityLevel = 0;

  /// The effective capacity: the base grown by the bonus fraction, rounded up.
  int MaxCapacity() const;
  void SetMaxCapacity(int value) { maxCapacity = value; }
  int MaxCapacityNoMod() const { return maxCapacity; }
  int count() const { return static_cast<int>(CarryingObjects.size()); }
  bool isEmpty() const { return CarryingObjects.empty(); }
  bool CanGive() const { return !isEmpty(); }
  bool HaveSpace() const { return count() < MaxCapacity(); }

  /// Takes `obj` onto the pile; false when it does not fit (full, or another kind), unless
  /// `forceAdd`, which destroys what is carried first. Without a jump the carry's own is used.
  bool Add(engine::Object* obj, const TweenJumpValues* jumpTween = nullptr, bool forceAdd = false);
  /// Room, and nothing carried yet or `obj` of the carried kind.
  bool CanGet(engine::Object* obj) const;
  /// The dispenser's test: true also for a full carry when `obj` is of another kind.
  bool CanGet(engine::Object* obj, bool forceAdd) const;
  /// The top item, or nothing.
  engine::Object* Remove();
  /// The top item, jumping out towards `target`.
  engine::Object* Remove(engine::Transform* target, bool isBinned);
  /// The lowest item bearing every tag of `tagList` (an empty list takes the bottom one).
  engine::Object* RemoveByTag(const std::vector<std::shared_ptr<Tag>>& tagList);
  /// Destroys everything carried.
  void Clear();
  bool HasTagInCarryingObjects(const std::shared_ptr<Tag>& tag) const;
  void SetCollectingParameters(std::string area, bool isBin, bool helperActive, int stackCapacity);

  void SetTemporaryCapacity(int value);
  void ResetTemporaryCapacity();
  void UpgradeMaxCapacity(int value);
  void ResetUpgradeability(int level);

  void SetNextPosition();
  void NormalizeCarryingObjects();
  void Connect(engine::Object* obj, const TweenJumpValues* jumpTween);

  void AnalyticsCarryCollect();
  void AnalyticsCarryDrop();
  void FullCapacity();
  void EmptyCapacity();
  /// True when the pick-up and drop-off interstitials may follow this kind of item.
  bool IgnoreInterstitialCarryTypes() const;
  void EndGet() {}

  void OnStart() override;

  static void Describe(engine::Schema<Carry>& carry);

 private:
  /// The point the next item goes to, made under the hand point when first needed.
  engine::Transform* EnsureNextPosition();
  void SetCarryingAnimation(bool carrying);
  /// Takes `obj` out of the list and off the hand point; raises the empty events when last.
  void TakeOut(engine::Object& obj);
  engine::Object* Top() const;
  /// What every removal ends with: the empty events when it was the last item, then the
  /// removal events; `normalize` first closes the gap a middle item left.
  void FinishRemoval(bool normalize);
  void MayShowInterstitial(InterstitialParameterId placement, const char* location);

  AdsFeature* _adsFeature = nullptr;
  ISaveFeature* _saveFeature = nullptr;
  AnalyticsFeature* _analyticsFeature = nullptr;
  LevelFeature* _levelFeature = nullptr;
};

}  // namespace game
