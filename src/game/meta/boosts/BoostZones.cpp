/*
 * Connects zones in the scene to the player and to the player's boosts when they start. One
 * component scales a collider's radius with a boost, and one keeps its object under the player
 * each frame. The two setup components find the player's components at run time and add listeners
 * to the first entry of a zone's tag lists, so that entering, leaving or staying in the zone
 * drives the player's animation, work and haptics. They look the player up once, in `OnStart`, and
 * log instead of wiring when it is not there. The last component lets content add, remove and
 * print a boost by hand.
 */
#include "game/meta/boosts/BoostZones.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/framework/hub/MonoFeature.h"
#include "game/kit/actions/Work.h"
#include "game/kit/activators/OnEnter_ExitActivator.h"
#include "game/kit/activators/StayActivators.h"
#include "game/kit/animation/SetAnimationParameter.h"
#include "game/kit/boosts/PlayerBoostFeature.h"
#include "game/kit/boosts/Stats.h"
#include "game/kit/haptics/HapticActivator.h"
#include "game/kit/movement/Player.h"

namespace game {

namespace {
/// The activation list of a tag list's first entry, or none.
engine::EventList<engine::Transform*>* FirstEntry(std::vector<Tag_Action>& list) {
  // The pointer leads into the caller's vector, so use it before that list can change.
  return list.empty() ? nullptr : &list.front().OnActivate;
}
}  // namespace

void ColliderRadiusBoost::OnStart() {
  _collider = object().GetComponent<engine::Collider>();
  // The unboosted radius is read once, before the first update changes the collider; later sizes
  // are all worked out from it.
  if (engine::Collider* collider = _collider.Get()) _radius = collider->radius;
  // Applies a boost that is already in force; passing its own type gets past the filter in
  // `UpdateRadius`.
  UpdateRadius(static_cast<PlayerBoostType>(_boostType));
  if (_playerBoostFeature != nullptr) {
    _playerBoostFeature->OnBoostChanged.AddOwned(engine::Handle<engine::Thing>(this),
                                                 [this](PlayerBoostType type) { UpdateRadius(type); });
  }
}

void ColliderRadiusBoost::UpdateRadius(PlayerBoostType boostType) {
  // The signal reports changes of other boost types too, which do not concern this zone.
  if (boostType != static_cast<PlayerBoostType>(_boostType) || _playerBoostFeature == nullptr) return;
  engine::Collider* collider = _collider.Get();
  if (collider == nullptr) return;
  // The boost is a fraction of the base radius: base 2 with a boost of 0.5 gives 3. Starting from
  // `_radius` and not from the current size keeps repeated changes from adding up.
  collider->SetRadius(_radius + _playerBoostFeature->GetBoost(boostType) * _radius);
}

void ColliderRadiusBoost::Describe(engine::Schema<ColliderRadiusBoost>& zone) {
  zone.Base<BaseController<BaseControllerConfig>>()
      .Field("_boostType", &ColliderRadiusBoost::_boostType)
      .Service(&ColliderRadiusBoost::_playerBoostFeature);
}

void MoveRadiusWithPlayer::OnStart() {
  playersTransform = Player::GetTransform(world());
  // A connection that is still held means the zone already follows, so a second start does not
  // subscribe again.
  if (_monoFeature != nullptr && !update_) {
    update_ = _monoFeature->OnUpdate.AddOwned(engine::Handle<engine::Thing>(this),
                                              [this](float dt) { UpdatePos(dt); });
  }
}

void MoveRadiusWithPlayer::OnDisabled() {
  if (_monoFeature != nullptr) _monoFeature->OnUpdate.Remove(update_);
  // Emptied so that the check in `OnStart` allows a new subscription.
  update_ = {};
}

void MoveRadiusWithPlayer::UpdatePos(float) {
  engine::Transform* player = playersTransform.Get();
  if (player == nullptr) return;
  const engine::Vec3 at = player->position();
  // `yOffset` is the world height itself, not added to the player's: a player at (3, 1, 7) with
  // `yOffset` 0.2 puts the zone at (3, 0.2, 7).
  transform().SetPosition({at.x, yOffset, at.z});
}

void MoveRadiusWithPlayer::Describe(engine::Schema<MoveRadiusWithPlayer>& zone) {
  zone.Base<BaseController<BaseControllerConfig>>()
      .Field("yOffset", &MoveRadiusWithPlayer::yOffset)
      .Service(&MoveRadiusWithPlayer::_monoFeature)
      .Operation("UpdatePos", &MoveRadiusWithPlayer::UpdatePos);
}

// Wires a clearing zone to the player. The player's components are checked together before the
// first listener is added, so a player lacking one of them leaves the zone entirely unwired. After
// that each part stands alone: an empty tag list costs its own listener and a warning.
void SetupClearingZoneRefferences::OnStart() {
  _onEnter_ExitActivator = object().GetComponent<OnEnter_ExitActivator>();
  _stats = object().GetComponent<Stats>();
  _onTriggerStayActivator = object().GetComponent<OnTriggerStayActivator>();
  engine::Object* player = Player::GetGameObject(world());
  if (player == nullptr) {
    engine::Log::Error("SetupClearingZoneRefferences on {}: the player object was not found.", object().name);
    return;
  }
  // The listeners outlive this call, so they capture handles and resolve them each time they run;
  // a component that has gone by then is skipped. `playerStats` is used only within this call and
  // can be a plain pointer.
  engine::Handle<SetAnimationParameter> animation = player->GetComponent<SetAnimationParameter>();
  Stats* playerStats = player->GetComponent<Stats>();
  engine::Handle<Worker> worker = player->GetComponent<Worker>();
  engine::Handle<HapticActivator> haptic = player->GetComponent<HapticActivator>();
  if (!animation || playerStats == nullptr || !worker || !haptic) {
    engine::Log::Error(
        "SetupClearingZoneRefferences: One or more required components are missing on player.");
    return;
  }
  const engine::Handle<engine::Thing> self(this);
  if (OnEnter_ExitActivator* zone = _onEnter_ExitActivator.Get()) {
    if (auto* enter = FirstEntry(zone->CheckTagsList())) {
      enter->AddListener(self, [animation](engine::Transform*) {
        // Entering sets the "Clear" parameter and leaving resets it, so both listeners must use
        // the same name.
        if (SetAnimationParameter* setter = animation.Get()) setter->SetBool("Clear", true);
      });
    } else {
      engine::Log::Warning("SetupClearingZoneRefferences: CheckTagsList is null or empty.");
    }
    if (auto* exit = FirstEntry(zone->ExitTagsList())) {
      exit->AddListener(self, [animation](engine::Transform*) {
        if (SetAnimationParameter* setter = animation.Get()) setter->SetBool("Clear", false);
      });
    } else {
      engine::Log::Warning("SetupClearingZoneRefferences: ExitTagsList is null or empty.");
    }
  }
  // Done before the stay list is looked at, because an empty one returns early.
  if (Stats* own = _stats.Get()) own->SetReferenceStats(playerStats);
  if (OnTriggerStayActivator* stay = _onTriggerStayActivator.Get()) {
    auto* entry = FirstEntry(stay->CheckTagsList());
    if (entry == nullptr) {
      engine::Log::Warning(
          "SetupClearingZoneRefferences: CheckTagsList in OnTriggerStayActivator is null or empty.");
      return;
    }
    entry->AddListener(self, [worker, haptic](engine::Transform* target) {
      // The transform handed over by the activator becomes the target of the work, and the haptic
      // call goes with each activation.
      if (Worker* work = worker.Get()) work->StartWorkB(target);
      if (HapticActivator* buzz = haptic.Get()) buzz->Haptic_repetitive_Light();
    });
  }
}

// The smaller sibling of the clearing zone: it needs only a `Worker` on the player and starts
// `StartWorkA` where the other starts `StartWorkB`. Each missing piece ends the setup with a log
// entry, before a listener is added.
void SetupTipsPickZone::OnStart() {
  _onEnter_ExitActivator = object().GetComponent<OnEnter_ExitActivator>();
  OnEnter_ExitActivator* zone = _onEnter_ExitActivator.Get();
  if (zone == nullptr) {
    engine::Log::Error("SetupTipsPickZone: Missing OnEnter_ExitActivator component.");
    return;
  }
  auto* entry = FirstEntry(zone->CheckTagsList());
  if (entry == nullptr) {
    engine::Log::Warning("SetupTipsPickZone: CheckTagsList is null, empty, or contains null elements.");
    return;
  }
  engine::Object* player = Player::GetGameObject(world());
  if (player == nullptr) {
    engine::Log::Error("SetupTipsPickZone on {}: the player object was not found.", object().name);
    return;
  }
  engine::Handle<Worker> worker = player->GetComponent<Worker>();
  if (!worker) {
    engine::Log::Error("SetupTipsPickZone: Worker component not found on Player.");
    return;
  }
  // Captures the handle, not the pointer, so an activation after the worker is gone does nothing.
  entry->AddListener(engine::Handle<engine::Thing>(this), [worker](engine::Transform* target) {
    if (Worker* work = worker.Get()) work->StartWorkA(target);
  });
}

// `boostType` is a plain authored value converted to the enum here; the same field selects the
// boost for all three operations.
void PlayerBoostTestingScript::Boost() {
  if (_playerBoostFeature != nullptr)
    _playerBoostFeature->AddBoost(static_cast<PlayerBoostType>(boostType), boostAmount);
}

void PlayerBoostTestingScript::RemoveBoost() {
  if (_playerBoostFeature != nullptr)
    _playerBoostFeature->RemoveBoost(static_cast<PlayerBoostType>(boostType));
}

void PlayerBoostTestingScript::GetLog() {
  // Prints the value `GetBoost` returns for the type, not `boostAmount`, so it shows what the
  // feature holds after the calls above.
  if (_playerBoostFeature != nullptr)
    engine::Log::Info("{}", _playerBoostFeature->GetBoost(static_cast<PlayerBoostType>(boostType)));
}

void PlayerBoostTestingScript::Describe(engine::Schema<PlayerBoostTestingScript>& script) {
  script.Base<engine::Component>()
      .Field("boostAmount", &PlayerBoostTestingScript::boostAmount)
      .Field("boostType", &PlayerBoostTestingScript::boostType)
      .Service(&PlayerBoostTestingScript::_playerBoostFeature)
      .Operation("Boost", &PlayerBoostTestingScript::Boost)
      .Operation("RemoveBoost", &PlayerBoostTestingScript::RemoveBoost)
      .Operation("GetLog", &PlayerBoostTestingScript::GetLog);
}

}  // namespace game
