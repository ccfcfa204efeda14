/*
 * Takes objects out of a carry and announces each one taken. The carry comes from the player at
 * start, from SetCarry or from Get with a target; Get then asks the filter, while GetByTag lets
 * the tag list pick the object. Both store the result in obj, fire OnGet and onAdd_ and finish in
 * the virtual AfterGet, where TrashCan adds the destruction.
 */
#include "game/economy/carry/ObjectGetter.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/scene/World.h"
#include "game/economy/carry/Carry.h"
#include "game/kit/movement/Player.h"

namespace game {

namespace {
constexpr float kTagJumpHeight = 1;
constexpr float kTagJumpSeconds = 0.2f;
constexpr double kLandingSeconds = 0.2;
}  // namespace

void ObjectGetter::OnStart() {
  // The player's carry is only a default: one assigned beforehand stays.
  if (Carry.IsEmpty()) {
    if (engine::Transform* player = Player::GetTransform(world()))
      Carry = player->object().GetComponent<game::Carry>();
  }
}

void ObjectGetter::SetCarry(engine::Transform* target) {
  if (target == nullptr) return;
  // The field Carry hides the class name inside this class, hence game::Carry. A target without a
  // carry leaves the earlier one in place, whereas Get(target) clears it.
  if (auto* found = target->object().GetComponent<game::Carry>()) Carry = found;
}

void ObjectGetter::AddFromCarry(engine::Transform* target) {
  SetCarry(target);
  Get();
}

bool ObjectGetter::ApplyFilter(const game::Carry& carry) const {
  if (carry.isEmpty()) return true;
  if (!Filter) return false;
  bool listed = std::any_of(Tags.begin(), Tags.end(), [&](const std::shared_ptr<Tag>& tag) {
    return tag && carry.CarryingTag && *tag == *carry.CarryingTag;
  });
  // True means refuse. With tag A listed, a carry holding A passes the white list (listed, so
  // false) and is refused by the black list; one holding B gets the opposite answers.
  return BlackFilter ? listed : !listed;
}

void ObjectGetter::Get(engine::Transform* target) {
  Carry = target != nullptr ? target->object().GetComponent<game::Carry>() : nullptr;
  Get();
}

void ObjectGetter::Get() {
  game::Carry* carry = Carry.Get();
  if (carry == nullptr || _isLocked || carry->isEmpty() || ApplyFilter(*carry)) return;
  obj = carry->Remove(EndPosition.Get(), false);
  // Remove may hand back nothing even from a carry that is not empty; no event fires then.
  if (obj.Get() == nullptr) return;
  OnGet.Activate();
  onAdd_.Raise();
  AfterGet();
}

void ObjectGetter::GetByTag() {
  game::Carry* carry = Carry.Get();
  if (carry == nullptr || _isLocked || carry->isEmpty()) return;
  // Tags choose the object here whatever Filter and BlackFilter say, and obj keeps its earlier
  // value when nothing matches.
  engine::Object* taken = carry->RemoveByTag(Tags);
  if (taken == nullptr) return;
  obj = taken;
  if (engine::Transform* end = EndPosition.Get())
    engine::Tween::LocalJump(taken->transform(), end->position(), kTagJumpHeight, 1, kTagJumpSeconds);
  OnGet.Activate();
  onAdd_.Raise();
  AfterGet();
}

void ObjectGetter::SetCollectingParameters() {
  if (game::Carry* carry = Carry.Get()) carry->SetCollectingParameters(Area, IsBin, HelperActive, 1);
}

void ObjectGetter::StopCollecting() {
  if (game::Carry* carry = Carry.Get()) carry->AnalyticsCarryDrop();
}

void ObjectGetter::AfterGet() {
  SetCollectingParameters();
  ObjectAction.Invoke(obj.Get());
}

void TrashCan::AfterGet() {
  // The base runs first so that ObjectAction receives the object before its destruction is
  // scheduled; obj is then read again because a listener may have destroyed it.
  ObjectGetter::AfterGet();
  // With DestroyDelay 1 the object goes after 1.2 s, and with 0 it still gets 0.2 s, as long as
  // the tag jump takes.
  if (engine::Object* taken = obj.Get()) world().DestroyAfter(*taken, DestroyDelay + kLandingSeconds);
}

void ObjectGetter::Describe(engine::Schema<ObjectGetter>& getter) {
  using Target = engine::Transform*;
  getter.Base<engine::Component>()
      .Field("OnGet", &ObjectGetter::OnGet)
      .Field("EndPosition", &ObjectGetter::EndPosition)
      .Field("Carry", &ObjectGetter::Carry)
      .Field("Filter", &ObjectGetter::Filter)
      .Field("BlackFilter", &ObjectGetter::BlackFilter)
      .Field("Tags", &ObjectGetter::Tags)
      .Field("ObjectAction", &ObjectGetter::ObjectAction)
      .Field("Area", &ObjectGetter::Area)
      .Field("IsBin", &ObjectGetter::IsBin)
      .Field("HelperActive", &ObjectGetter::HelperActive)
      .Operation("AddFromCarry", &ObjectGetter::AddFromCarry)
      .Operation("CanGet", &ObjectGetter::CanGet)
      .Operation("Get", static_cast<void (ObjectGetter::*)()>(&ObjectGetter::Get))
      .Operation("Get", static_cast<void (ObjectGetter::*)(Target)>(&ObjectGetter::Get))
      .Operation("GetByTag", &ObjectGetter::GetByTag)
      .Operation("SetCarry", &ObjectGetter::SetCarry)
      .Operation("SetCollectingParameters", &ObjectGetter::SetCollectingParameters)
      .Operation("StopCollecting", &ObjectGetter::StopCollecting)
      .Operation("SetHelperActive", &ObjectGetter::SetHelperActive)
      .Operation("SetLocked", &ObjectGetter::SetLocked);
}

}  // namespace game
