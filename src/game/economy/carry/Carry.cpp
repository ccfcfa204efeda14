/*
 * Keeps a pile of carried items in CarryingObjects, bottom first, and moves them with tweens. Add
 * checks kind and room and hands over to Connect; the removals pick an item, call TakeOut and end
 * in FinishRemoval, while Clear destroys the whole pile. NextPosition marks where the next item
 * lands and is recomputed as the pile changes. The full and empty events lead back into this
 * class, where a carry with analytics enabled reports the run and may request an interstitial,
 * using the area details stored beforehand.
 */
#include "game/economy/carry/Carry.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/economy/analytics/AnalyticsEnums.h"
#include "game/economy/analytics/AnalyticsFeature.h"
#include "game/economy/star_level/LevelFeature.h"
#include "game/framework/ads/AdsFeature.h"
#include "game/framework/save/ISaveFeature.h"
#include "game/kit/helpers/TweenOverloads.h"
#include "game/kit/tags/ConnectController.h"
#include "game/kit/tags/Tags.h"

namespace game {

namespace {

constexpr float kNormalizeSeconds = 0.3f;

// A tag's kind is the analytics item number.
constexpr int Kind(ItemType type) { return static_cast<int>(type); }

// Only the first tag decides the kind of a pile. An item without tags gives null, which leaves the
// pile without a kind.
std::shared_ptr<Tag> FirstTag(engine::Object& obj) {
  Tags* tags = TagManager::GetTags(&obj.transform());
  if (tags == nullptr || tags->All().empty()) return nullptr;
  return tags->All().front();
}

/// How far up the next item sits on `obj`: its top point, scaled as the item is in the world.
engine::Vec3 HeightOf(engine::Object& obj) {
  auto* item = obj.GetComponent<CarryingObject>();
  engine::Transform* top = item != nullptr ? item->NextObjectPosition.Get() : nullptr;
  // An item with no top point counts as zero height, so the next item lands at the same spot.
  if (top == nullptr) return {0, 0, 0};
  // A top point at local y 0.5 on an item with world scale 2 gives a height of 1. The y scale is
  // applied to all three axes.
  return top->localPosition() * obj.transform().lossyScale().y;
}

}  // namespace

int Carry::MaxCapacity() const {
  float base = static_cast<float>(maxCapacity);
  // With a base of 3 and a bonus of 0.5 this is 1.5 + 3 = 4.5, rounded up to 5.
  return engine::SaturatingCast<int>(std::ceil(BonusCapacityModifier * base + base));
}

// Searches from the top down and skips handles whose object is gone, so a destroyed top item does
// not hide a live one below it.
engine::Object* Carry::Top() const {
  for (auto it = CarryingObjects.rbegin(); it != CarryingObjects.rend(); ++it) {
    if (engine::Object* obj = it->Get()) return obj;
  }
  return nullptr;
}

bool Carry::CanGet(engine::Object* obj) const {
  if (obj == nullptr || count() >= MaxCapacity()) return false;
  return !CarryingTag || TagManager::HasTag(&obj->transform(), CarryingTag);
}

bool Carry::CanGet(engine::Object* obj, bool /*forceAdd*/) const {
  if (obj == nullptr) return false;
  // False only when the carry is full and the item bears the carried tag. While there is room the
  // tag is not compared, and the flag has no effect.
  return count() < MaxCapacity() || !CarryingTag || !TagManager::HasTag(&obj->transform(), CarryingTag);
}

bool Carry::Add(engine::Object* obj, const TweenJumpValues* jumpTween, bool forceAdd) {
  if (obj == nullptr) return false;
  // The first item sets the kind. LastCarryingTag keeps it after the pile empties, because the
  // OnEmpty handler asks about the kind when CarryingTag is already null.
  if (!CarryingTag) CarryingTag = LastCarryingTag = FirstTag(*obj);
  if (!CanGet(obj)) {
    if (!forceAdd) return false;
    // Clear also drops the kind, so the new item must set it again below. Room is not checked a
    // second time: a forced item goes on whatever the capacity.
    Clear();
    if (!CarryingTag) CarryingTag = LastCarryingTag = FirstTag(*obj);
  }
  // The item joins the list before the events, so listeners already see it in count().
  Connect(obj, jumpTween);
  OnGet.Raise();
  Get.Invoke();
  if (count() >= MaxCapacity()) OnFullCapacity.Invoke();
  return true;
}

// Reuses the point when it still exists and otherwise makes one at the hand. Without a hand the
// result is null, and callers must cope with that.
engine::Transform* Carry::EnsureNextPosition() {
  if (engine::Transform* next = NextPosition.Get()) return next;
  ConnectController* hand = Handler.Get();
  if (hand == nullptr) return nullptr;
  engine::Object& made = world().CreateObject("HoldPosition", &hand->transform());
  made.transform().SetLocalPosition({0, 0, 0});
  NextPosition = &made.transform();
  return NextPosition.Get();
}

void Carry::SetNextPosition() {
  engine::Transform* next = EnsureNextPosition();
  if (next == nullptr) return;
  // Sums the heights of the live items from the hand up: with items 0.5 and 0.3 high, the next one
  // goes to 0.8.
  engine::Vec3 position{0, 0, 0};
  for (const auto& held : CarryingObjects) {
    if (engine::Object* obj = held.Get()) position += HeightOf(*obj);
  }
  next->SetLocalPosition(position);
}

void Carry::SetCarryingAnimation(bool carrying) {
  if (engine::Animator* body = animator.Get()) body->SetBool(CaryAnimationStateName, carrying);
}

void Carry::Connect(engine::Object* obj, const TweenJumpValues* jumpTween) {
  if (obj == nullptr) return;
  // Must run before the item enters the list, or the item's own height would raise its landing
  // spot.
  SetNextPosition();
  CarryingObjects.emplace_back(obj);
  SetCarryingAnimation(true);
  engine::Transform& item = obj->transform();
  // Killing, not completing: a stack's jump that would have parented the item must not land.
  engine::Tween::Kill(item);
  if (ConnectController* hand = Handler.Get()) hand->Connect(obj);
  engine::Log::Info("Tweening:Connect");
  engine::Tween::LocalRotateTo(item, engine::Vec3{0, 0, 0}, GetJumpTween.duration);
  engine::Transform* next = NextPosition.Get();
  engine::Vec3 end = next != nullptr ? next->localPosition() : engine::Vec3{0, 0, 0};
  TweenOverloads::DOLocalJump(item, end, jumpTween != nullptr ? *jumpTween : GetJumpTween);
}

// Raises no events itself; callers follow it with FinishRemoval.
void Carry::TakeOut(engine::Object& obj) {
  std::erase(CarryingObjects, engine::Handle<engine::Object>(&obj));
  // Dead handles go too, so that an empty list in FinishRemoval really means that no live item is
  // left.
  std::erase_if(CarryingObjects, [](const engine::Handle<engine::Object>& held) { return !held.IsAlive(); });
  engine::Tween::Complete(obj.transform());
  if (ConnectController* hand = Handler.Get()) hand->Disconnect(&obj);
}

void Carry::FinishRemoval(bool normalize) {
  if (CarryingObjects.empty()) {
    // Cleared before OnEmpty is raised, so a listener may start a pile of another kind at once.
    CarryingTag = nullptr;
    SetCarryingAnimation(false);
    OnEmpty.Invoke();
  }
  if (normalize) NormalizeCarryingObjects();
  SetNextPosition();
  OnRemove.Raise();
  Drop.Invoke();
}

engine::Object* Carry::Remove() {
  engine::Object* obj = Top();
  if (obj == nullptr) return nullptr;
  TakeOut(*obj);
  engine::Log::Info("Tweening:Remove");
  // Listeners run by FinishRemoval may destroy the item; the handle then yields null instead of a
  // dangling pointer.
  engine::Handle<engine::Object> held(obj);
  FinishRemoval(false);
  return held.Get();
}

engine::Object* Carry::Remove(engine::Transform* target, bool /*isBinned*/) {
  engine::Object* obj = Top();
  if (obj == nullptr) return nullptr;
  engine::Handle<engine::Object> held(obj);
  // Comes before the drop jump, because TakeOut completes the item's running tweens and would end
  // that jump immediately.
  TakeOut(*obj);
  if (target != nullptr) TweenOverloads::DOLocalJump(obj->transform(), target->position(), DropJumpTween);
  FinishRemoval(false);
  return held.Get();
}

engine::Object* Carry::RemoveByTag(const std::vector<std::shared_ptr<Tag>>& tagList) {
  engine::Object* found = nullptr;
  // Runs from the bottom up and stops at the first match. With an empty tagList every live item
  // matches, so the lowest one is taken.
  for (const auto& held : CarryingObjects) {
    engine::Object* obj = held.Get();
    if (obj == nullptr) continue;
    bool all = std::all_of(tagList.begin(), tagList.end(), [&](const std::shared_ptr<Tag>& tag) {
      return TagManager::HasTag(&obj->transform(), tag);
    });
    if (all) {
      found = obj;
      break;
    }
  }
  if (found == nullptr) return nullptr;
  engine::Handle<engine::Object> held(found);
  TakeOut(*found);
  // The item may have come from the middle, so those above it must slide down.
  FinishRemoval(true);
  return held.Get();
}

// Restacks from the hand up. If the middle of three items, each 0.5 high, is removed, the former
// top one slides from 1.0 to 0.5. The old tween is killed first so that it cannot pull against the
// new move.
void Carry::NormalizeCarryingObjects() {
  engine::Vec3 position{0, 0, 0};
  for (const auto& held : CarryingObjects) {
    engine::Object* obj = held.Get();
    if (obj == nullptr) continue;
    engine::Log::Info("Tweening:Normalize");
    engine::Tween::Kill(obj->transform());
    engine::Tween::LocalMove(obj->transform(), position, kNormalizeSeconds);
    position += HeightOf(*obj);
  }
}

void Carry::Clear() {
  // An empty pile returns here, so OnEmpty is not raised again and the stored area stays as it
  // was.
  if (CarryingObjects.empty()) return;
  // Set before OnEmpty, whose handler reports the drop with these values: the pile counts as
  // binned, without a helper.
  SetCollectingParameters("AutoDelete", true, false, 1);
  CarryingTag = nullptr;
  // The list is emptied before any item is disconnected or destroyed, so code called on the way
  // finds nothing carried. Clear raises OnEmpty but neither OnRemove nor Drop.
  std::vector<engine::Handle<engine::Object>> carried = std::move(CarryingObjects);
  CarryingObjects.clear();
  for (const auto& held : carried) {
    engine::Object* obj = held.Get();
    if (obj == nullptr) continue;
    engine::Tween::Complete(obj->transform());
    if (ConnectController* hand = Handler.Get()) hand->Disconnect(obj);
    world().Destroy(*obj);
  }
  SetCarryingAnimation(false);
  SetNextPosition();
  OnEmpty.Invoke();
}

bool Carry::HasTagInCarryingObjects(const std::shared_ptr<Tag>& tag) const {
  return std::any_of(CarryingObjects.begin(), CarryingObjects.end(),
                     [&](const engine::Handle<engine::Object>& held) {
                       engine::Object* obj = held.Get();
                       return obj != nullptr && TagManager::HasTag(&obj->transform(), tag);
                     });
}

// Stores the details for later analytics reports; they stay in force until the next call.
void Carry::SetCollectingParameters(std::string area, bool isBin, bool helperActive, int stackCapacity) {
  currentArea = std::move(area);
  currentIsBin = isBin;
  currentHelperActive = helperActive;
  currentStackCapacity = stackCapacity;
}

void Carry::SetTemporaryCapacity(int value) {
  if (value == MaxCapacity()) return;
  // The capacity to return to stays what it was: an earlier temporary value or the bonus
  // must not become permanent.
  maxCapacity = value;
  OnChanged.Raise();
}

void Carry::ResetTemporaryCapacity() {
  maxCapacity = defaultMaxCapacity;
  OnChanged.Raise();
}

void Carry::UpgradeMaxCapacity(int value) {
  if (!CanUpgrade) return;
  // The current base grows at once only when no temporary capacity or bonus sets it apart from the
  // default. With default 3, temporary 10 and value 1, the default becomes 4 and the base stays 10
  // until ResetTemporaryCapacity brings it to 4.
  if (MaxCapacity() == defaultMaxCapacity) maxCapacity = MaxCapacity() + value;
  defaultMaxCapacity += value;
  // Before the save that listens to the upgrade, so the file never allows one more.
  CanUpgrade = AutoUpgradeabilityReset;
  OnUpgrade.Invoke();
}

void Carry::ResetUpgradeability(int level) {
  if (_saveFeature == nullptr) return;
  // The key contains the object's name, so renaming the object loses touch with its saved level,
  // and carries with the same name share one.
  std::string key = name() + "LastCapacityLevel";
  LastCapacityLevel = _saveFeature->Load<int>(key, 0, SaveFileVariant::General);
  // Each level grants an upgrade once: with 2 saved, level 3 allows one and saves 3, and a
  // repeated call with 3 grants nothing.
  if (LastCapacityLevel < level) {
    LastCapacityLevel = level;
    CanUpgrade = true;
  }
  _saveFeature->Save(LastCapacityLevel, key, SaveFileVariant::General);
}

void Carry::AnalyticsCarryCollect() {
  if (isAnalyticsEnabled && _analyticsFeature != nullptr) _analyticsFeature->LogCarryGet(currentArea);
}

void Carry::AnalyticsCarryDrop() {
  if (!isAnalyticsEnabled || _analyticsFeature == nullptr) return;
  // The helper flag is reported only for drops that are not binned.
  _analyticsFeature->LogCarryDrop(currentArea, currentStackCapacity, !currentIsBin && currentHelperActive,
                                  currentIsBin);
}

bool Carry::IgnoreInterstitialCarryTypes() const {
  // A carry that has never held a tagged item has no kind to exclude.
  if (!LastCarryingTag) return true;
  // Runs of these kinds never end in an interstitial.
  switch (LastCarryingTag->ItemType) {
    case Kind(ItemType::tickets):
    case Kind(ItemType::syringe):
    case Kind(ItemType::pill):
    case Kind(ItemType::jar):
    case Kind(ItemType::pandemicHobo):
      return false;
    default:
      return true;
  }
}

void Carry::FullCapacity() {
  if (!isAnalyticsEnabled) return;
  AnalyticsCarryCollect();
  MayShowInterstitial(InterstitialParameterId::InterstitialOnPlayerPickItem, "Stop collect items");
}

void Carry::EmptyCapacity() {
  if (!isAnalyticsEnabled) return;
  AnalyticsCarryDrop();
  MayShowInterstitial(InterstitialParameterId::InterstitialOnPlayerDropItem, "Stop drop items");
}

void Carry::MayShowInterstitial(InterstitialParameterId placement, const char* location) {
  // Not for special items, and not while a temporary capacity or a bonus is in force.
  if (!IgnoreInterstitialCarryTypes() || MaxCapacity() != defaultMaxCapacity || _adsFeature == nullptr)
    return;
  _adsFeature->ShowInterstitialIfUnlocked(placement, location);
}

void Carry::OnStart() {
  // The default wins over any authored maxCapacity once the component starts.
  maxCapacity = defaultMaxCapacity;
  EnsureNextPosition();
  engine::Handle<engine::Thing> self(this);
  OnEmpty.AddListener(self, [this] { EmptyCapacity(); });
  OnFullCapacity.AddListener(self, [this] { FullCapacity(); });
  // The flag is read here once for the level subscription and the player registration, so enabling
  // it later adds neither. The two listeners above check it on each call.
  if (!isAnalyticsEnabled) return;
  if (_levelFeature != nullptr)
    _levelFeature->OnLevelUp.AddOwned(self, [this](int level) { ResetUpgradeability(level); });
  if (_analyticsFeature != nullptr) _analyticsFeature->SetPlayerCarry(*this);
}

void Carry::Describe(engine::Schema<Carry>& carry) {
  using Obj = engine::Object*;
  // CanGet and Remove are overloaded, so the casts pick which version is exposed: the one without
  // the force flag and the one without a target.
  carry.Base<engine::Component>()
      .Field("maxCapacity", &Carry::maxCapacity)
      .Field("BonusCapacityModifier", &Carry::BonusCapacityModifier)
      .Field("defaultMaxCapacity", &Carry::defaultMaxCapacity)
      .Field("Handler", &Carry::Handler)
      .Field("NextPosition", &Carry::NextPosition)
      .Field("animator", &Carry::animator)
      .Field("CaryAnimationStateName", &Carry::CaryAnimationStateName)
      .Field("GetJumpTween", &Carry::GetJumpTween)
      .Field("DropJumpTween", &Carry::DropJumpTween)
      .Field("Get", &Carry::Get)
      .Field("Drop", &Carry::Drop)
      .Field("OnFullCapacity", &Carry::OnFullCapacity)
      .Field("OnEmpty", &Carry::OnEmpty)
      .Field("isAnalyticsEnabled", &Carry::isAnalyticsEnabled)
      .Field("CanUpgrade", &Carry::CanUpgrade)
      .Field("AutoUpgradeabilityReset", &Carry::AutoUpgradeabilityReset)
      .Field("OnUpgrade", &Carry::OnUpgrade)
      .Operation("CanGet", static_cast<bool (Carry::*)(Obj) const>(&Carry::CanGet))
      .Operation("Remove", static_cast<Obj (Carry::*)()>(&Carry::Remove))
      .Operation("Clear", &Carry::Clear)
      .Operation("HasTagInCarryingObjects", &Carry::HasTagInCarryingObjects)
      .Operation("SetTemporaryCapacity", &Carry::SetTemporaryCapacity)
      .Operation("ResetTemporaryCapacity", &Carry::ResetTemporaryCapacity)
      .Operation("UpgradeMaxCapacity", &Carry::UpgradeMaxCapacity)
      .Operation("ResetUpgradeability", &Carry::ResetUpgradeability)
      .Operation("SetNextPosition", &Carry::SetNextPosition)
      .Operation("NormalizeCarryingObjects", &Carry::NormalizeCarryingObjects)
      .Operation("AnalyticsCarryCollect", &Carry::AnalyticsCarryCollect)
      .Operation("AnalyticsCarryDrop", &Carry::AnalyticsCarryDrop)
      .Operation("FullCapacity", &Carry::FullCapacity)
      .Operation("EmptyCapacity", &Carry::EmptyCapacity)
      .Operation("IgnoreInterstitialCarryTypes", &Carry::IgnoreInterstitialCarryTypes)
      .Operation("EndGet", &Carry::EndGet)
      .Operation("CanGive", &Carry::CanGive)
      .Operation("HaveSpace", &Carry::HaveSpace)
      .Operation("count", &Carry::count)
      .Operation("isEmpty", &Carry::isEmpty)
      .Operation("MaxCapacity", &Carry::MaxCapacity)
      .Operation("SetMaxCapacity", &Carry::SetMaxCapacity)
      .Operation("MaxCapacityNoMod", &Carry::MaxCapacityNoMod)
      .Service(&Carry::_adsFeature)
      .Service(&Carry::_saveFeature)
      .Service(&Carry::_analyticsFeature)
      .Service(&Carry::_levelFeature);
}

}  // namespace game
